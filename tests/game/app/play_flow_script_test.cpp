// The play flow where two flows meet, played as a player would through the program's --script
// taps (tests/fixtures/scripts/), headless on the shipped ad settings. Each run starts from stored
// progress and is read back from its log and its stored preferences.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <nlohmann/json.hpp>

#include "platform/store/prefs_store.h"
#include "program_run.h"
#include "testkit/temp_dir.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

struct ScriptRun {
    ProgramResult result;
    std::vector<std::string> lines;  // the log, line by line

    // The index of the first line that starts with `text` at or after `from`, or -1.
    int Find(const std::string& text, int from = 0) const {
        for (size_t i = static_cast<size_t>(std::max(from, 0)); i < lines.size(); ++i)
            if (lines[i].rfind(text, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines) n += l.rfind(text, 0) == 0;
        return n;
    }
    // The lines logged while a full-screen ad held the game, each ad's lines in one string.
    std::vector<std::string> UnderAds() const {
        std::vector<std::string> out;
        for (int at = Find("ADS: the game pauses under the ad"); at >= 0;
             at = Find("ADS: the game pauses under the ad", at + 1)) {
            int end = Find("ADS: the game goes on after the ad", at);
            std::string under;
            for (int i = at + 1; i < (end < 0 ? static_cast<int>(lines.size()) : end); ++i) under += lines[i] + "\n";
            out.push_back(under);
        }
        return out;
    }
    // Whether the first object of that name in the --dump-scene output is active; false when none.
    bool ActiveAtExit(const std::string& name) const {
        const size_t end = result.out.find("\n]\n");
        if (end == std::string::npos) return false;
        const auto roots = nlohmann::json::parse(result.out.substr(0, end + 2), nullptr, false);
        std::function<const nlohmann::json*(const nlohmann::json&)> find = [&](const nlohmann::json& list) {
            for (const auto& o : list) {
                if (o.value("name", "") == name) return &o;
                if (const auto* inside = find(o["children"])) return inside;
            }
            return static_cast<const nlohmann::json*>(nullptr);
        };
        const nlohmann::json* found = roots.is_array() ? find(roots) : nullptr;
        return found && found->value("active", false);
    }
    bool Stored(const std::string& key, int value) const {
        return result.out.find(key + "\tint\t" + std::to_string(value) + "\n") != std::string::npos;
    }
};

// Plays `script` for `seconds` of game time on a player who has passed every level before
// `lastLevel` and is on `currentLevel`.
ScriptRun Play(const std::string& script, int lastLevel, int currentLevel, double seconds,
               std::vector<std::string> extra = {}) {
    testkit::TempDir data;
    {
        auto store = store::PrefsStore::Open(data / "prefs.sqlite3");
        store->SetInt("FirstOpenKey", 0);
        store->SetInt("LastLevelKey", lastLevel);
        store->SetInt("CurrentLevelKey", currentLevel);
        for (int i = 0; i < lastLevel; ++i)
            store->SetInt("LevelStatusKey" + std::to_string(i), i + 1 < lastLevel ? 3 : 2);
    }
    ScriptRun run;
    std::vector<std::string> args{"--headless",  "--verbose",
                                  "--data-dir",  data.Path().string(),
                                  "--seconds",   std::to_string(seconds),
                                  "--script",    (fs::path(DD_FIXTURES_DIR) / "scripts" / script).string(),
                                  "--dump-prefs"};
    args.insert(args.end(), extra.begin(), extra.end());
    run.result = RunProgram(args);
    std::istringstream err(run.result.err);
    for (std::string line; std::getline(err, line);) run.lines.push_back(line);
    return run;
}

// What no frame of the game may do while an ad is up.
void ExpectNothingHappenedUnderTheAds(const ScriptRun& run) {
    const auto under = run.UnderAds();
    ASSERT_FALSE(under.empty()) << "no full-screen ad came\n" << run.result.err;
    for (const auto& lines : under)
        for (const char* what : {"Fail ", "Complete ", "Load Level "})
            EXPECT_EQ(lines.find(what), std::string::npos) << "'" << what << "' under an ad:\n" << lines;
}

TEST(PlayFlowScript, AnInterstitialFromTheLevelListHoldsTheLevelStill) {
    // Level 33's walker reaches the hostage in about 4.4 s, under the 5 s interstitial.
    ScriptRun run = Play("interstitial_from_level_list.txt", 40, 33, 45);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    ExpectNothingHappenedUnderTheAds(run);
    EXPECT_GE(run.Find("Fail 33"), 0) << "the level goes on, and is lost, once the ad has gone";
}

TEST(PlayFlowScript, TheLoseInterstitialComesBeforeTheRestart) {
    ScriptRun run = Play("lose_interstitial_before_the_restart.txt", 40, 33, 45);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    ExpectNothingHappenedUnderTheAds(run);
    // Once the ad has gone the level restarts, and the player has the whole level again.
    const int after = run.Find("ADS: the game goes on after the ad");
    ASSERT_GE(after, 0);
    const int load = run.Find("Load Level 33", after);
    ASSERT_GE(load, 0);
    EXPECT_LT(load, run.Find("Fail 33", after));
}

TEST(PlayFlowScript, LevelTwoSkippedWaitsUnderTheVideoAndClosesItsTutorial) {
    ScriptRun run = Play("skip_level_two_tutorial.txt", 2, 2, 20, {"--dump-scene"});
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    ExpectNothingHappenedUnderTheAds(run);
    EXPECT_EQ(run.Count("Load Level 03"), 1);
    EXPECT_EQ(run.Count("Fail 02"), 0);
    EXPECT_TRUE(run.Stored("CurrentLevelKey", 3));
    // Level 3 has no tutorial: the one of level 2 is gone with it.
    EXPECT_FALSE(run.ActiveAtExit("TutorialPopup")) << "the tutorial is still up over level 3";
}

TEST(PlayFlowScript, AWinUnderTheSkipVideoMovesProgressOnOnce) {
    ScriptRun run = Play("skip_while_the_winning_arrow_flies.txt", 5, 5, 20);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    ExpectNothingHappenedUnderTheAds(run);
    EXPECT_EQ(run.Count("Load Level 06"), 1);
    EXPECT_EQ(run.Count("Load Level 07"), 0) << "level 6 was never played";
    EXPECT_TRUE(run.Stored("CurrentLevelKey", 6));
    EXPECT_TRUE(run.Stored("LastLevelKey", 6));
    EXPECT_TRUE(run.Stored("LevelStatusKey5", 2)) << "level 6 is open, not passed";
}

TEST(PlayFlowScript, ReplayJustAfterTheWinDoesNothing) {
    ScriptRun run = Play("replay_just_after_the_win.txt", 5, 5, 20);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    const int won = run.Find("Complete 05");
    ASSERT_GE(won, 0);
    EXPECT_LT(run.Find("ShowReward", won), 0) << "no video for a replay of a won level";
    EXPECT_EQ(run.Count("Load Level 06"), 0) << "no level loads behind the win pop-up";
    EXPECT_TRUE(run.Stored("CurrentLevelKey", 6));
}

// The cache folder of the picture, for the program run of this test only.
class SharedPicture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = ::getenv("XDG_CACHE_HOME");
        if (old) _old = old;
        ::setenv("XDG_CACHE_HOME", _cache.Path().c_str(), 1);
    }
    void TearDown() override {
        if (_old)
            ::setenv("XDG_CACHE_HOME", _old->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
    }
    fs::path Picture() const { return _cache.Path() / "drommeldash" / "shared img.png"; }

private:
    testkit::TempDir _cache;
    std::optional<std::string> _old;
};

TEST_F(SharedPicture, TheCardIsOnlyInThePictureAndTheBannerNotAtAll) {
    ScriptRun run = Play("share_after_the_win.txt", 5, 5, 11, {"--dump-scene"});
    ASSERT_GE(run.Find("SHARE: file"), 0) << run.result.err;
    EXPECT_FALSE(run.ActiveAtExit("CaptureCanvas")) << "the share card stays on the screen";

    int w = 0, h = 0, n = 0;
    stbi_uc* pixels = stbi_load(Picture().c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr) << Picture();
    ASSERT_EQ(w, 540);
    // The banner strip (150 of 1920 units: 75 pixels at the bottom) in its colours, #2b3a67 at
    // its top to #1d2b53 at its bottom, is not in the picture.
    int bannerLike = 0;
    for (int y = h - 70; y < h - 5; ++y)
        for (int x = 10; x < 60; ++x) {
            const stbi_uc* p = pixels + 3 * (y * w + x);
            bannerLike += std::abs(p[0] - 0x24) < 12 && std::abs(p[1] - 0x33) < 14 && std::abs(p[2] - 0x5d) < 14;
        }
    stbi_image_free(pixels);
    EXPECT_LT(bannerLike, 50) << "the ad banner is in the shared picture";
}

}  // namespace
}  // namespace app::test
