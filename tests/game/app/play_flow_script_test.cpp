// The play flow where two flows meet, played as a player would through the program's --script
// taps (tests/fixtures/scripts/), headless on the shipped ad settings. Each run starts from stored
// progress and is read back from its log and its stored preferences.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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
    bool Stored(const std::string& key, int value) const {
        return result.out.find(key + "\tint\t" + std::to_string(value) + "\n") != std::string::npos;
    }
};

// Plays `script` for `seconds` of game time on a player who has passed every level before
// `lastLevel` and is on `currentLevel`.
ScriptRun Play(const std::string& script, int lastLevel, int currentLevel, double seconds) {
    testkit::TempDir data;
    {
        auto store = store::PrefsStore::Open(data / "prefs.sqlite3");
        store->SetInt("FirstOpenKey", 0);
        store->SetInt("LastLevelKey", lastLevel);
        store->SetInt("CurrentLevelKey", currentLevel);
        for (int i = 0; i < lastLevel; ++i) store->SetInt("LevelStatusKey" + std::to_string(i), i + 1 < lastLevel ? 3 : 2);
    }
    ScriptRun run;
    run.result = RunProgram({"--headless", "--data-dir", data.Path().string(), "--seconds", std::to_string(seconds),
                             "--script", (fs::path(DD_FIXTURES_DIR) / "scripts" / script).string(), "--dump-prefs"});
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

}  // namespace
}  // namespace app::test
