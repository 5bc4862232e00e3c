// Files the game reads that are not regular files (a FIFO, a device) or are too large: each is one
// error line, and the game starts and ends as usual. Before, a FIFO held the program for good and
// /dev/zero filled its memory, so each case runs the real program under a time limit.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/json_record.h"
#include "platform/store/prefs_store.h"
#include "program_run.h"
#include "services/ads_infor.h"
#include "services/qv_crossinstall.h"
#include "testkit/temp_dir.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

// Far more than a run of half a second takes, and far less than ctest's limit for the test.
constexpr int LimitSeconds = 30;

struct SpecialCase {
    const char* name;
    const char* flag;
    const char* file;  // "fifo", "zero" (/dev/zero) or "large" (a regular file over its cap)
    int status;
    const char* line;
};

fs::path MakeFile(const testkit::TempDir& dir, const std::string& kind) {
    if (kind == "zero") return "/dev/zero";
    fs::path file = dir / kind;
    if (kind == "fifo") {
        EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else {
        // A JSON string a little over the 1 MB cap of the settings and configuration readers.
        testkit::WriteBytes(file, "{\"adduration\": \"" + std::string((1u << 20) + 16, '1') + "\"}");
    }
    return file;
}

TEST(SpecialFilesTest, EachIsAnErrorLineAndTheGameRunsOn) {
    const std::vector<SpecialCase> cases{
        {"fifo ads", "--ads", "fifo", 0, "ADS: cannot read {}: is a FIFO, not a regular file; using the built-in"},
        {"zero ads", "--ads", "zero", 0, "ADS: cannot read {}: is a device, not a regular file; using the built-in"},
        {"large ads", "--ads", "large", 0, "ADS: cannot read {}: is larger than 1048576 bytes"},
        {"fifo config", "--remote-config", "fifo", 0, "REMOTE: remote configuration: cannot read {}: is a FIFO"},
        {"zero config", "--remote-config", "zero", 0, "REMOTE: remote configuration: cannot read {}: is a device"},
        {"large config", "--remote-config", "large", 0, "cannot read {}: is larger than 1048576 bytes"},
        {"fifo script", "--script", "fifo", 2, "SCRIPT: {}: is a FIFO, not a regular file"},
        {"zero script", "--script", "zero", 2, "SCRIPT: {}: is a device, not a regular file"},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempDir dir;
        fs::path file = MakeFile(dir, c.file);
        ProgramResult r = RunProgram({"--headless", "--offline", "--seconds", "0.5", "--data-dir",
                                      (dir / "data").string(), c.flag, file.string()},
                                     std::nullopt, {}, LimitSeconds);
        ASSERT_FALSE(r.timedOut) << "still running after " << LimitSeconds << " s; the log:\n" << r.err;
        EXPECT_EQ(r.status, c.status) << r.err;
        std::string line = c.line;
        line.replace(line.find("{}"), 2, file.string());
        EXPECT_NE(r.err.find(line), std::string::npos) << "no '" << line << "' in:\n" << r.err;
    }
}

// A FIFO where the promotion clip belongs: the panel's player refuses it, and the exit does not
// wait on a player thread stuck opening it.
TEST(SpecialFilesTest, AFifoAsTheCachedClipIsAnErrorLine) {
    testkit::TempDir dir;
    fs::path data = dir / "data";
    {
        auto store = store::PrefsStore::Open(data / "prefs.sqlite3");
        ASSERT_TRUE(store);
        store->SetInt(game::QVcrossinstall::CROSS_TOTAL, 1);
        game::AdsInfor record(1, "https://clips.example/one.mp4", "https://store.example/one", "Game One");
        store->SetString(std::string(game::QVcrossinstall::CROSS_INFO) + "0", store::JsonRecord::Write(record));
        // Not a first launch, so the main menu opens and shows the panel.
        store->SetInt("FirstOpenKey", 0);
    }
    ASSERT_EQ(::mkfifo((data / "cache1.mp4").c_str(), 0600), 0);
    ProgramResult r = RunProgram({"--headless", "--offline", "--seconds", "3", "--data-dir", data.string()},
                                 std::nullopt, {}, LimitSeconds);
    ASSERT_FALSE(r.timedOut) << "still running after " << LimitSeconds << " s; the log:\n" << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("VIDEO: cache1.mp4: the file is a FIFO, not a regular file"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace app::test
