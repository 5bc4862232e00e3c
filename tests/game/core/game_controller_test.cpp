/*
 * Drives the game controller through loading, winning and losing levels, and checks the stored
 * progress, the popups, the log and the broadcasts that follow. Most tests fill the preferences
 * store first, then boot the main scene, then load a level whose InstantLevel counts the calls it
 * receives. That order matters, because the controller takes its progress from the store at boot.
 * Level numbers start at 1 while the stored states are indexed from 0, so level 5 is kept under
 * index 4.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "core/event_dispacher.h"
#include "core/event_name.h"
#include "core/main_level.h"
#include "game/core/instant_level.h"
#include "services/bridge.h"
#include "testkit/assets_with_levels.h"
#include "testkit/game_fixture.h"
#include "testkit/temp_dir.h"

namespace game::test {
namespace {

using States = std::map<int, int>;  // 0-based level index -> stored LevelState

// Holds the steps the tests share. Returning writes to the current store, so it has to come after
// a test swaps the store and before Boot.
class GameControllerTest : public GameFixture {
protected:
    // A returning player whose furthest level is `last` and who will start at `current`.
    void Returning(int last, int current, const States& states = {}) {
        NotFirstLaunch();
        Store().SetInt("LastLevelKey", last);
        Store().SetInt("CurrentLevelKey", current);
        for (auto [index, state] : states) Store().SetInt("LevelStatusKey" + std::to_string(index), state);
    }
    States StoredStates() {
        States out;
        const std::string prefix = "LevelStatusKey";
        // Keys are matched by their beginning and the rest is read as the index, so
        // "LevelStatusKey4" with the value "3" becomes {4, 3}. Comparing the whole map also
        // catches a state written for a level that should not have one.
        for (const auto& e : Store().All())
            if (e.key.rfind(prefix, 0) == 0) out[std::stoi(e.key.substr(prefix.size()))] = std::stoi(e.value);
        return out;
    }
    InstantLevel& Play(int level) {
        Gc().LoadLevel(level);
        return InstantLevel::Into(Gc());
    }
};

// Counts "OnWinOrLose" broadcasts while it lives.
struct WinOrLoseCount {
    int n = 0;
    void Hit() { ++n; }
    WinOrLoseCount() {
        EventDispacher<>::AddListener(EventName::OnWinOrLose, Callback<>::Of(this, &WinOrLoseCount::Hit));
    }
    ~WinOrLoseCount() {
        EventDispacher<>::RemoveListener(EventName::OnWinOrLose, Callback<>::Of(this, &WinOrLoseCount::Hit));
    }
};

TEST_F(GameControllerTest, UnlockAllLevelPassesEveryLevelEvenOnAFirstLaunch) {
    // The controller is built alone from JSON because the flag must be set before it starts. The
    // store is left as on a first launch, the case in which the levels could be reset.
    engine::Scene own;
    auto doc = nlohmann::ordered_json::parse(R"({"version": 1, "root": {"name": "GC", "components": [
        {"type": "GameController", "unlockAllLevel": true}]}})");
    ASSERT_NE(own.InstantiateJson(doc, nullptr, "unlock-all"), nullptr);
    GameController& gc = Gc();

    States all;
    // Indices 0 to 79 stand for levels 1 to 80, and 3 is the stored value of Pass.
    for (int i = 0; i < 80; ++i) all[i] = 3;
    EXPECT_EQ(StoredStates(), all);
    EXPECT_EQ(Store().GetInt("LastLevelKey", -1), 80);
    EXPECT_EQ(Store().GetInt("CurrentLevelKey", -1), 80);
    EXPECT_EQ(gc.currentLevelID, 80);
    ASSERT_EQ(gc.levels.size(), 80u);
    EXPECT_EQ(gc.levels[0].State(), LevelState::Pass) << "not set back to Unlock by the first launch";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameControllerTest, WinningMovesProgressOnOnlyFromTheFurthestLevel) {
    struct Case {
        const char* what;
        int last, won;
        States before, after;
        int lastAfter, currentAfter;
    };
    // State 3 is Pass and 2 is a level opened but not yet passed. Winning level 5 as the furthest
    // turns index 4 to 3, opens index 5 and moves both numbers to 6. Level 80 has no successor, so
    // no index 80 appears and the numbers stay at 80. Winning level 4 with 10 as the furthest
    // changes no state and moves just the current level, to 5.
    const Case cases[] = {
        {"furthest level", 5, 5, {{4, 2}}, {{4, 3}, {5, 2}}, 6, 6},
        {"next level already passed stays passed", 5, 5, {{4, 2}, {5, 3}}, {{4, 3}, {5, 3}}, 6, 6},
        {"level 79 opens the last one", 79, 79, {{78, 2}}, {{78, 3}, {79, 2}}, 80, 80},
        {"level 80 as the last level", 80, 80, {{79, 2}}, {{79, 3}}, 80, 80},
        {"passed level below the last", 10, 4, {{3, 3}, {4, 3}, {9, 2}}, {{3, 3}, {4, 3}, {9, 2}}, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store for each case, or the states left by the case before would show up in the
        // comparison.
        Prefs::Use(store::PrefsStore::OpenInMemory());
        Returning(c.last, c.won, c.before);
        Boot();
        Play(c.won);
        Gc().DoWin();

        EXPECT_EQ(StoredStates(), c.after);
        // The controller's own list must agree with the store, since a win has to update both.
        for (auto [index, state] : c.after) EXPECT_EQ(static_cast<int>(Gc().levels[index].State()), state) << index;
        EXPECT_EQ(Store().GetInt("LastLevelKey", -1), c.lastAfter);
        EXPECT_EQ(Store().GetInt("CurrentLevelKey", -1), c.currentAfter);
        EXPECT_EQ(Gc().currentLevelID, c.currentAfter);
    }
}

TEST_F(GameControllerTest, LoadLevelClampsTheNumberAndBuildsAFreshInstance) {
    struct Case {
        int id, level;
        const char* tag;
    };
    // Numbers below 1 become 1 and numbers above 80 become 80, and the log tag follows the clamped
    // number.
    const Case cases[] = {{0, 1, "01"},   {-7, 1, "01"},  {12, 12, "12"},
                          {80, 80, "80"}, {81, 80, "80"}, {1000, 80, "80"}};
    NotFirstLaunch();
    Boot();
    engine::Object* parent = scene->FindObject("Levels");
    ASSERT_NE(parent, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        log.Clear();
        // The reference turns false once its object is destroyed, which shows that the old level
        // is really gone. In the first case it is empty from the start.
        engine::Ref<engine::Object> previous = Gc().currentLevelObject;
        Gc().LoadLevel(c.id);
        ASSERT_TRUE(Gc().currentLevelObject);
        EXPECT_EQ(Gc().currentLevelObject->Name(), "Level_" + std::to_string(c.level));
        EXPECT_EQ(Gc().currentLevelObject->Parent(), parent);
        EXPECT_NE(Gc().CurrentMainLevel(), nullptr);
        EXPECT_EQ(Gc().currentLevelID, c.level);
        EXPECT_EQ(Gc().currentState, GameController::State::Play);
        EXPECT_EQ(Ui().gamePlay->levelName->text, "Level " + std::to_string(c.level));
        EXPECT_EQ(log.Count(std::string("Load Level ") + c.tag), 1);
        EXPECT_FALSE(log.Contains("Done SendEventLoadLevel")) << "analytics go out with the next frame";

        // One frame has to pass before the old instance and the analytics line are checked; after
        // it the parent holds a single level.
        Advance(FrameTime);
        EXPECT_FALSE(previous) << "the previous instance is gone";
        EXPECT_EQ(parent->ChildCount(), 1u);
        EXPECT_TRUE(log.Contains(std::string("Done SendEventLoadLevel ") + c.tag));
    }
}

// A level with no stored solution (level 7 here stands in for one): nothing to sell, so no hint
// button either.
TEST_F(GameControllerTest, FirstTwoLevelsHideTheHintButtonAndOpenTheTutorial) {
    struct Case {
        int level;
        bool hintButton, tutorial;
        int hintsShown;
    };
    testkit::TempDir dir;
    // Level 7 is replaced in a copy of the assets, which must be prepared before Boot so that the
    // game loads from it.
    assets = testkit::AssetsWithLevels(dir / "assets",
                                       {{7, std::filesystem::path(DD_FIXTURES_DIR) / "levels/traps_bomb.json"}});
    ASSERT_TRUE(PrepareAssets(assets));
    const Case cases[] = {{1, false, true, 1}, {2, false, true, 1}, {3, true, false, 0}, {7, false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Prefs::Use(store::PrefsStore::OpenInMemory());
        NotFirstLaunch();
        Boot();
        // The button starts in the opposite state and the skip button hidden, so a load that
        // leaves them alone fails the test.
        Ui().hintObj->SetActive(!c.hintButton);
        Ui().skipObj->SetActive(false);
        InstantLevel& level = Play(c.level);

        EXPECT_EQ(Ui().hintObj->ActiveSelf(), c.hintButton);
        EXPECT_EQ(Ui().tutorialPopup->GetObject().ActiveSelf(), c.tutorial);
        EXPECT_TRUE(Ui().skipObj->ActiveSelf());
        Advance(0.2f);
        EXPECT_EQ(level.hints, 0) << "the hint waits a quarter second";
        // The total is now 0.3 s, past the quarter second, while the 0.2 s before was short of it.
        Advance(0.1f);
        EXPECT_EQ(level.hints, c.hintsShown);
    }
}

TEST_F(GameControllerTest, WinRunsTheEndSequenceOnce) {
    Returning(5, 5);
    Boot();
    InstantLevel& level = Play(5);
    // Opened by hand, as level 5 does not open the tutorial itself; the win then has something to
    // close.
    Ui().tutorialPopup->OnOpen();
    WinOrLoseCount broadcasts;
    log.Clear();

    Gc().DoWin();
    EXPECT_EQ(level.wins, 1);
    EXPECT_EQ(Gc().currentState, GameController::State::Menu);
    EXPECT_TRUE(Ui().winPopup->GetObject().ActiveSelf());
    EXPECT_FALSE(Ui().tutorialPopup->GetObject().ActiveSelf());
    EXPECT_EQ(broadcasts.n, 1);
    EXPECT_EQ(log.Count("Complete 05"), 1) << "the won level, though progress has already moved on";
    EXPECT_EQ(Gc().currentLevelID, 6);

    // The first win left the Play state, so neither a second win nor a late loss may reach the
    // level, the log or the progress.
    Gc().DoWin();
    Gc().DoLose();
    EXPECT_EQ(level.wins, 1);
    EXPECT_EQ(level.loses, 0);
    EXPECT_EQ(broadcasts.n, 1);
    EXPECT_EQ(Gc().currentLevelID, 6) << "progress moved once";
    EXPECT_EQ(log.Count("Complete 05"), 1);
    EXPECT_FALSE(log.Contains("Fail 05"));
}

TEST_F(GameControllerTest, LoseRunsTheEndSequenceOnce) {
    Returning(5, 5);
    Boot();
    InstantLevel& level = Play(5);
    WinOrLoseCount broadcasts;
    log.Clear();

    Gc().DoLose();
    EXPECT_EQ(level.loses, 1);
    EXPECT_EQ(Gc().currentState, GameController::State::Menu);
    EXPECT_TRUE(Ui().losePopup->GetObject().ActiveSelf());
    EXPECT_FALSE(Ui().winPopup->GetObject().ActiveSelf());
    EXPECT_EQ(broadcasts.n, 1);
    EXPECT_EQ(log.Count("Fail 05"), 1);
    // A loss keeps the player on the same level, unlike a win, which moves on to 6.
    EXPECT_EQ(Gc().currentLevelID, 5);

    Gc().DoLose();
    Gc().DoWin();
    EXPECT_EQ(level.loses, 1);
    EXPECT_EQ(level.wins, 0);
    EXPECT_EQ(broadcasts.n, 1);
    EXPECT_EQ(log.Count("Fail 05"), 1);
}

TEST_F(GameControllerTest, EndsAreIgnoredWithoutALevelOrAfterTheLevelEnded) {
    Returning(5, 5);
    Boot();
    WinOrLoseCount broadcasts;
    Gc().DoWin();  // main menu: nothing loaded
    Gc().DoLose();

    Gc().LoadLevel(5);
    Gc().DestroyLevel();
    Gc().DoWin();
    Gc().DoLose();

    // Here the level itself is already marked as ended while the controller is still in Play. The
    // loss must be dropped because of the level's mark, and the state must not change to Menu.
    for (auto mark : {&InstantLevel::MarkWon, &InstantLevel::MarkLost}) {
        InstantLevel& level = Play(5);
        (level.*mark)();
        Gc().DoLose();
        EXPECT_EQ(level.loses, 0);
        EXPECT_EQ(Gc().currentState, GameController::State::Play);
    }
    EXPECT_EQ(broadcasts.n, 0);
    EXPECT_FALSE(log.Contains("Complete 05"));
    EXPECT_FALSE(log.Contains("Fail 05"));
}

TEST_F(GameControllerTest, InterstitialsFollowTheLevelNumber) {
    struct Case {
        bool win;
        int level;
        bool interstitial;
    };
    // Wins show an interstitial from level 3 and losses from level 4. The level just played
    // decides: winning level 2 moves the current level to 3, yet shows none.
    const Case cases[] = {{true, 1, false},  {true, 2, false}, {true, 3, true},  {true, 80, true},
                          {false, 3, false}, {false, 4, true}, {false, 80, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.win ? "win " : "lose ") + std::to_string(c.level));
        Prefs::Use(store::PrefsStore::OpenInMemory());
        Returning(c.level, c.level);
        Boot();
        Play(c.level);
        // Cleared after loading, so the counts cover just what the end of the level logs.
        log.Clear();
        if (c.win)
            Gc().DoWin();
        else
            Gc().DoLose();
        // Both lines are checked in each case, so a win that logs the loss placement, or the
        // reverse, fails too.
        EXPECT_EQ(log.Count("ShowInterstitial: ShowWinPopup"), c.win && c.interstitial ? 1 : 0);
        EXPECT_EQ(log.Count("ShowInterstitial: ShowLose"), !c.win && c.interstitial ? 1 : 0);
        EXPECT_TRUE(log.Contains((c.win ? "Complete " : "Fail ") + Bridge::LevelTag(c.level)));
    }
}

TEST(BridgeTest, LevelTagPadsOneDigitNumbers) {
    // Two digits are a minimum width, not a limit: 9 becomes "09" and 123 stays whole.
    const std::pair<int, const char*> cases[] = {{1, "01"}, {9, "09"}, {10, "10"}, {80, "80"}, {123, "123"}};
    for (auto [level, tag] : cases) EXPECT_EQ(Bridge::LevelTag(level), tag);
}

}  // namespace
}  // namespace game::test
