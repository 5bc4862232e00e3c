// Where two screens or flows meet: the rate prompt over the win pop-up, a second win, a hint
// bought on a level of many shots, a level with no hint or no video to sell (and a video that
// loads later), a crane at the win.
#include <gtest/gtest.h>

#include "core/main_level.h"
#include "core/prediction_manager.h"
#include "game/ui/screens_fixture.h"
#include "objects/shuttle.h"
#include "save/section_settings.h"
#include "testkit/assets_with_levels.h"
#include "testkit/temp_dir.h"
#include "ui/rate_controller.h"

namespace game::test {
namespace {

class PlaySeamsTest : public ScreensFixture {
protected:
    // The player is on `level`, every level before it passed, on the play screen.
    void StartOn(int level) {
        InstallServices();
        NotFirstLaunch();
        Store().SetInt("LastLevelKey", level);
        Store().SetInt("CurrentLevelKey", level);
        Boot();
        Tap("PlayButton");
        AdvanceRealTime(1.2f);
        ASSERT_EQ(Gc().currentLevelID, level);
    }
    MainLevel& Lvl() { return *Gc().CurrentMainLevel(); }
};

TEST_F(PlaySeamsTest, TheRatePromptIsDeafForASecondAndLiesClearOfNext) {
    StartOn(5);
    Gc().DoWin();
    ASSERT_TRUE(RunUntil([&] { return Ui().ratePopup->GetObject().ActiveSelf(); }, 4.0f));
    AdvanceRealTime(0.5f);
    Tap("RateButton");
    EXPECT_TRUE(Ui().ratePopup->GetObject().ActiveSelf()) << "a press in its first second does nothing";
    EXPECT_FALSE(RateController::HasRate());
    AdvanceRealTime(1.0f);
    // The player's finger was on its way to Next: a press there is no rating.
    Tap(*Find("NextButton"));
    Tap(*Find("ReplayButton"));
    EXPECT_FALSE(RateController::HasRate()) << "Rate lies under Next or Replay";
}

TEST_F(PlaySeamsTest, TheWinStarSitsWhereTheSceneHasItAtEveryWin) {
    StartOn(5);
    const engine::Vec3 placed = Ui().winPopup->levelPlay->GetTransform().LocalPosition();
    ASSERT_EQ(placed.y, 160.0f);
    for (int win = 0; win < 2; ++win) {
        SCOPED_TRACE(win);
        Gc().DoWin();
        ASSERT_TRUE(RunUntil([&] { return Ui().winPopup->GetObject().ActiveSelf(); }, 4.0f));
        EXPECT_EQ(Ui().winPopup->levelPlay->GetTransform().LocalPosition().y, placed.y);
        AdvanceRealTime(1.5f);
        if (Ui().ratePopup->GetObject().ActiveSelf()) Ui().ratePopup->OnClose();
        AdvanceRealTime(0.3f);  // the dimming panel fades out
        Tap("NextButton");
        ASSERT_TRUE(
            RunUntil([&] { return !Ui().winPopup->GetObject().ActiveSelf() && Gc().currentLevelObject; }, 3.0f));
        // The interstitial after level 4 runs its course.
        RunUntil([&] { return !Overlay().Presenting(); }, 10.0f);
        AdvanceRealTime(1.0f);
    }
}

// Level 49 needs five shots: the hint shows them all, with their waits and the next one marked,
// and stays while they are fired.
TEST_F(PlaySeamsTest, AHintShowsTheWholeSolutionUntilTheLevelEnds) {
    StartOn(49);
    ASSERT_EQ(Lvl().hintAngles.size(), 5u);
    ASSERT_TRUE(Ui().hintObj->ActiveSelf());
    Tap("HintButton");
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Watch Hint 49"); }, 40.0f));
    PredictionManager& pm = *PredictionManager::instance;
    ASSERT_TRUE(pm.lineHint->GetObject().ActiveInHierarchy());
    int others = 0;
    for (const auto& l : pm.PlanLines()) others += l && l->GetObject().ActiveInHierarchy() && l->PositionCount() >= 2;
    EXPECT_EQ(others, 4) << "every other shot has its line";
    const gui::Text& plan = *Ui().gamePlay->hintPlanText;
    ASSERT_TRUE(plan.GetObject().ActiveInHierarchy());
    EXPECT_EQ(plan.text, Lvl().HintPlanText(0));
    EXPECT_NE(plan.text.find("\u25b61: "), std::string::npos) << "the first shot is marked: " << plan.text;
    for (const char* shot : {"2: ", "3: ", "4: ", "5: "})
        EXPECT_NE(plan.text.find(shot), std::string::npos) << plan.text;
    const std::vector<engine::Vec3> first = pm.lineHint->positions;

    // A shot: the hint stays, and the marker moves on to the second shot.
    Press({2, 0});
    AdvanceRealTime(0.1f);
    Release({2, 0});
    ASSERT_TRUE(RunUntil([&] { return Lvl().shotsFired == 1; }, 2.0f));
    AdvanceRealTime(0.1f);
    EXPECT_TRUE(pm.lineHint->GetObject().ActiveInHierarchy()) << "the hint went at the next press";
    EXPECT_EQ(plan.text, Lvl().HintPlanText(1));
    EXPECT_NE(pm.lineHint->positions, first);
    EXPECT_FALSE(Ui().hintObj->ActiveSelf()) << "bought once for the level";

    Gc().DoLose();
    EXPECT_FALSE(pm.lineHint->GetObject().ActiveInHierarchy()) << "the level has ended";
    EXPECT_FALSE(plan.GetObject().ActiveSelf());
}

TEST_F(PlaySeamsTest, ALevelWithNoStoredHintSellsNone) {
    // Level 7 stands in for a level with no stored solution.
    testkit::TempDir dir;
    assets = testkit::AssetsWithLevels(dir / "assets",
                                       {{7, std::filesystem::path(DD_FIXTURES_DIR) / "levels/traps_bomb.json"}});
    ASSERT_TRUE(PrepareAssets(assets));
    StartOn(7);
    ASSERT_FALSE(Lvl().HasHint());
    EXPECT_FALSE(Ui().hintObj->ActiveSelf());
    log.Clear();
    Ui().gamePlay->OnClickWatchHintVideo();
    AdvanceRealTime(0.5f);
    EXPECT_FALSE(log.Contains("ShowReward")) << "no video for nothing";
    EXPECT_FALSE(Overlay().Presenting());
}

TEST_F(PlaySeamsTest, WithNoVideoToServeThePlayScreenSaysSoEachTime) {
    settings.primary.rewarded.fill = 0;
    settings.backup.rewarded.fill = 0;
    StartOn(5);
    const gui::Text& message = *Ui().gamePlay->noVideoText;
    for (const char* button : {"ReplayButton", "HintButton", "SkipButton", "HintButton"}) {
        SCOPED_TRACE(button);
        log.Clear();
        Tap(button);
        ASSERT_TRUE(RunUntil([&] { return message.GetObject().ActiveInHierarchy(); }, 1.0f));
        EXPECT_EQ(message.text, "No video right now. Try again soon.");
        bool reasoned = false;
        for (const auto& l : log.Lines()) reasoned = reasoned || l.rfind("ADS: no video right now (", 0) == 0;
        EXPECT_TRUE(reasoned) << "the reason is logged";
        EXPECT_EQ(Gc().currentLevelID, 5);
        ASSERT_TRUE(RunUntil([&] { return !message.GetObject().ActiveInHierarchy(); }, 3.0f)) << "it goes again";
    }
}

// The first video fails to load and the second network has none: the button says so, and once the
// retry has loaded a video the same button sells it.
TEST_F(PlaySeamsTest, AfterAFailedLoadTheButtonWorksOnceAVideoHasLoaded) {
    settings.primary.rewarded.failFirst = 1;
    settings.backup.rewarded.fill = 0;
    StartOn(5);
    const gui::Text& message = *Ui().gamePlay->noVideoText;
    ASSERT_TRUE(log.Contains("Rewarded ad failed to load with error: No fill."));
    Tap("HintButton");
    ASSERT_TRUE(RunUntil([&] { return message.GetObject().ActiveInHierarchy(); }, 1.0f));
    EXPECT_FALSE(Overlay().Presenting());
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Rewarded ad loaded."); }, 10.0f)) << "never asked again";
    Tap("HintButton");
    AdvanceRealTime(0.5f);
    ASSERT_TRUE(Overlay().Presenting()) << "the button stays dead";
    EXPECT_TRUE(RunUntil([&] { return log.Contains("Watch Hint 05"); }, 12.0f)) << "the hint was not granted";
}

TEST_F(PlaySeamsTest, ATutorialHintBelongsToItsOwnLevel) {
    StartOn(3);
    Gc().LoadLevel(1);
    AdvanceRealTime(0.1f);
    Gc().LoadLevel(3);
    AdvanceRealTime(0.5f);
    EXPECT_FALSE(PredictionManager::instance->lineHint->GetObject().ActiveSelf())
        << "level 3 shows level 1's free hint";
    EXPECT_FALSE(Ui().tutorialPopup->GetObject().ActiveSelf()) << "level 1's tutorial over level 3";
}

// Level 36's crane: its winch freezes at the win, and so does the hook it drives.
TEST_F(PlaySeamsTest, TheCranesHookStopsWithItsWinchAtTheWin) {
    StartOn(36);
    Shuttle* crane = Gc().currentLevelObject->GetComponentInChildren<Shuttle>(false);
    ASSERT_NE(crane, nullptr);
    engine::Object* hook = crane->GetObject().Find("Hook");
    ASSERT_NE(hook, nullptr);
    AdvanceRealTime(1.0f);
    Gc().DoWin();
    AdvanceRealTime(0.1f);
    const engine::Vec3 at = hook->GetTransform().Position();
    AdvanceRealTime(0.8f);
    EXPECT_EQ(hook->GetTransform().Position().x, at.x) << "the hook goes on moving";
}

}  // namespace
}  // namespace game::test
