// The "ad_inhouse" list: plain splitting at ";" and "-", and the records that are skipped.

#include "services/ads_infor.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/store/json_record.h"

namespace game {
namespace {

TEST(AdsInforTest, TheListSplitsPlainlyAndSkipsWhatIsNotValid) {
    struct Case {
        const char* text;
        std::vector<int> ids;
        int skippedLines;
    };
    const Case cases[] = {
        {"", {}, 0},
        {"1-http://a/1.mp4-https://s/1-One", {1}, 0},
        {"1-http://a/1.mp4-https://s/1-One;2-http://a/2.mp4-https://s/2-Two;", {1, 2}, 0},  // trailing ";"
        {";;", {}, 0},
        {"3-http://a/3.mp4-https://s/3", {}, 1},                // three fields
        {"x-http://a/x.mp4-https://s/x-X", {}, 1},              // not a number
        {"+4-http://a/4.mp4-https://s/4-Four", {}, 1},          // a sign is not decimal digits
        {"99999999999-http://a/5.mp4-https://s/5-Big", {}, 1},  // beyond 32 bits
        {"6-file:///etc/passwd-https://s/6-Six", {}, 1},        // the clip must come over http(s)
        {"7-http://a/7.mp4-market://details-Seven", {}, 1},     // so must the store page
        {"8-http://a/8.mp4-https://s/8-Eight-extra", {8}, 0},   // past the fourth "-" is ignored
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        std::vector<AdsInfor> list = ParseCrossList(c.text);
        std::vector<int> ids;
        for (auto& a : list) ids.push_back(a.ID);
        EXPECT_EQ(ids, c.ids) << c.text;
        EXPECT_EQ(static_cast<int>(log.Lines().size()), c.skippedLines) << c.text;
    }
    // A store address with a "-" is cut there: the rest becomes the name.
    std::vector<AdsInfor> cut = ParseCrossList("9-http://a/9.mp4-https://s/my-game-Nine");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].GameUrl, "https://s/my");
    EXPECT_EQ(cut[0].NameGame, "game");
}

TEST(AdsInforTest, AListOfThousandsIsReadOnlyToItsCap) {
    // 15,000 records fit under the remote configuration's 1 MB cap; each would be a download.
    std::string text;
    for (int i = 0; i < 15000; ++i) text += std::to_string(i) + "-http://a/c.mp4-https://s/g-G;";
    ASSERT_LT(text.size(), 1u << 20);
    engine::LogCapture log;
    std::vector<AdsInfor> list = ParseCrossList(text);
    ASSERT_EQ(list.size(), MaxCrossRecords);
    EXPECT_EQ(list.back().ID, static_cast<int>(MaxCrossRecords) - 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "CROSS: \"ad_inhouse\" holds more than 64 records; those from record 64 on are left out");
}

TEST(AdsInforTest, TheStoredRecordIsCompactJsonInFieldOrder) {
    AdsInfor a(12, "http://v/12.mp4", "https://g/12", "Twelve");
    std::string text = store::JsonRecord::Write(a);
    EXPECT_EQ(text, R"({"ID":12,"GameUrl":"https://g/12","videoUrl":"http://v/12.mp4","NameGame":"Twelve"})");
    auto back = store::JsonRecord::Read<AdsInfor>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->videoUrl, a.videoUrl);
    engine::LogCapture log;
    EXPECT_FALSE(store::JsonRecord::Read<AdsInfor>(R"({"ID":"12"})"));
}

}  // namespace
}  // namespace game
