// The push inbox is read, renamed and emptied only inside the data folder: an inbox that is a
// link, or a link dropped into the inbox, is left alone with one line, whatever it points at.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/engine/log.h"
#include "platform/services/push_messaging.h"
#include "platform/services/thread_log.h"
#include "testkit/temp_dir.h"

namespace services {
namespace {

namespace fs = std::filesystem;

// Runs a LocalPushMessaging on a given folder and records the titles it delivers. Each test lays
// out files and links first, starts the log capture, then polls twice, so a second delivery or a
// repeated log line would show. Poll flushes ThreadLog so that the lines of that poll can be
// counted.
struct Inbox {
    explicit Inbox(const fs::path& folder) : messaging(folder, {DependencyStatus::Available, 0, 3600}) {
        // The callback keeps this, so an Inbox must stay where it was built.
        messaging.SubscribeMessageReceived([this](const PushMessage& m) { titles.push_back(m.notification->title); });
    }
    void Poll() {
        messaging.PollInbox();
        ThreadLog::Flush();
    }
    LocalPushMessaging messaging;
    std::vector<std::string> titles;
};

const char* Message = R"({"notification": {"title": "Hello", "body": "B"}})";

TEST(ServicesInbox, AnInboxThatIsALinkIsNeitherReadNorEmptied) {
    testkit::TempDir outside, data;
    testkit::WriteBytes(outside / "1.json", Message);
    // Not valid JSON: if the link were followed, this file would be the one renamed to .bad.
    testkit::WriteBytes(outside / "2.json", "not a message");
    fs::create_symlink(outside.Path(), data / "inbox");
    engine::LogCapture log;
    Inbox inbox(data / "inbox");
    inbox.Poll();
    inbox.Poll();
    EXPECT_TRUE(inbox.titles.empty());
    EXPECT_EQ(testkit::ReadBytes(outside / "1.json"), Message);
    EXPECT_EQ(testkit::ReadBytes(outside / "2.json"), "not a message");
    EXPECT_FALSE(fs::exists(outside / "2.json.bad"));
    EXPECT_EQ(log.Count("PUSH: the inbox inbox: not a folder but a link; refused"), 1) << "one line, not one a poll";
}

TEST(ServicesInbox, ALinkInTheInboxIsNotReadAndAMessageBesideItIs) {
    testkit::TempDir outside, data;
    fs::create_directories(data / "inbox");
    testkit::WriteBytes(outside / "secret", R"({"notification": {"title": "Secret"}})");
    fs::create_symlink(outside / "secret", data / "inbox" / "1.json");
    testkit::WriteBytes(data / "inbox" / "2.json", Message);
    engine::LogCapture log;
    Inbox inbox(data / "inbox");
    inbox.Poll();
    inbox.Poll();
    // One title after two polls: the linked "Secret" is not delivered, and "Hello" does not come
    // twice because its file is gone.
    EXPECT_EQ(inbox.titles, std::vector<std::string>{"Hello"});
    EXPECT_FALSE(fs::exists(data / "inbox" / "2.json")) << "a delivered message is removed";
    // symlink_status looks at the link itself; a check that follows links would see only the
    // target.
    EXPECT_EQ(fs::symlink_status(data / "inbox" / "1.json").type(), fs::file_type::symlink);
    EXPECT_TRUE(fs::exists(outside / "secret"));
    EXPECT_EQ(log.Count("PUSH: 1.json: not a regular file; not read"), 1);
}

}  // namespace
}  // namespace services
