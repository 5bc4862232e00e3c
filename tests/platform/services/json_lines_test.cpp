// The analytics and revenue files: one JSON object per line, appended; the push token never
// reaches the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/services/analytics.h"
#include "platform/services/revenue_tracker.h"
#include "testkit/temp_dir.h"

namespace services {
namespace {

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

}  // namespace
}  // namespace services
