// The analytics and revenue files: one JSON object per line, appended; the push token never
// reaches the file. A record is written whole or not at all, a record cut before starts no glued
// line, and a link in the file's place is refused.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/services/analytics.h"
#include "platform/services/json_lines_file.h"
#include "platform/services/revenue_tracker.h"
#include "platform/services/thread_log.h"
#include "testkit/temp_dir.h"

namespace services {
namespace {

// Parsing throws on a line that is not whole JSON, an empty one included, so a broken or blank
// line fails the test. A file that cannot be opened gives no lines, which the size checks then
// catch.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(ServicesFiles, EventsAndRevenueAreAppendedAsJsonLines) {
    testkit::TempDir dir;
    JsonLinesAnalytics analytics(dir / "analytics.jsonl");
    analytics.LogEvent("Interstitial_Watched");
    analytics.LogEvent("LevelLoaded_07");
    JsonLinesRevenueTracker revenue(dir / "revenue.jsonl");
    revenue.TrackAdRevenue({RevenueTracker::SourcePrimaryNetwork, 0.0015, "USD", "LocalAds"});
    revenue.SetPushDeviceToken("secret-token-1234");

    auto events = Lines(dir / "analytics.jsonl");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "Interstitial_Watched");
    EXPECT_EQ(events[1]["event"], "LevelLoaded_07");
    auto records = Lines(dir / "revenue.jsonl");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["revenue"], 0.0015);
    EXPECT_EQ(records[0]["network"], "LocalAds");
    EXPECT_EQ(records[0]["currency"], "USD");
    EXPECT_TRUE(revenue.HasPushToken());
    std::ifstream in(dir / "revenue.jsonl");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all.find("secret-token"), std::string::npos);
}

// Files of this process may not grow past `bytes` while it lives: the write that would cross the
// limit is cut short or refused, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_previous);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, _previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _previous{};
    void (*_handler)(int) = nullptr;
};

TEST(ServicesFiles, ARecordGoesInWholeOrNotAtAllAndACutOneGluesNothingOn) {
    testkit::TempDir dir;
    const auto file = dir / "analytics.jsonl";
    // A record cut by a crash or a full disk in an earlier launch.
    testkit::WriteBytes(file, "{\"event\":\"Whole\"}\n{\"event\":\"Cu");
    std::string error;
    {
        JsonLinesFile lines(file);
        ASSERT_TRUE(lines.Append(R"({"event":"Next"})", error)) << error;
        const auto size = std::filesystem::file_size(file);
        FileSizeLimit full(size + 10);
        EXPECT_FALSE(lines.Append(R"({"event":"DoesNotFitInTenBytes"})", error));
        EXPECT_NE(error, "");
        EXPECT_EQ(std::filesystem::file_size(file), size) << "the cut part is taken back";
    }
    JsonLinesFile again(file);
    ASSERT_TRUE(again.Append(R"({"event":"Later"})", error)) << error;
    EXPECT_EQ(testkit::ReadBytes(file),
              "{\"event\":\"Whole\"}\n{\"event\":\"Cu\n{\"event\":\"Next\"}\n{\"event\":\"Later\"}\n");
}

TEST(ServicesFiles, ALinkWhereTheLogBelongsIsRefusedWithALine) {
    testkit::TempDir outside, dir;
    testkit::WriteBytes(outside / "kept", "outside\n");
    std::filesystem::create_symlink(outside / "kept", dir / "analytics.jsonl");
    std::filesystem::create_symlink(outside / "kept", dir / "revenue.jsonl");
    engine::LogCapture log;
    JsonLinesAnalytics analytics(dir / "analytics.jsonl");
    analytics.LogEvent("LevelLoaded_01");
    JsonLinesRevenueTracker revenue(dir / "revenue.jsonl");
    revenue.TrackAdRevenue({RevenueTracker::SourcePrimaryNetwork, 0.5, "USD", "LocalAds"});
    ThreadLog::Flush();
    EXPECT_EQ(testkit::ReadBytes(outside / "kept"), "outside\n");
    EXPECT_TRUE(log.Contains("ANALYTICS: cannot append to analytics.jsonl: not a regular file but a link; refused"));
    EXPECT_TRUE(log.Contains("REVENUE: cannot append to revenue.jsonl: not a regular file but a link; refused"));
}

}  // namespace
}  // namespace services
