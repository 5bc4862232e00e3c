/*
 * Plays the game's main loop end to end: win, share, replay, hint, skip, back, loss and the rate
 * prompt. Each test boots the game, acts by taps or direct controller calls, moves the clock on,
 * then reads the screens, the saved values and the log. The log is shared state: LevelLoads()
 * counts its "Load Level " lines, so a log.Clear() also restarts that count. Saved progress has to
 * be in the store before Boot().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/main_level.h"
#include "core/prediction_manager.h"
#include "game/core/instant_level.h"
#include "game/ui/screens_fixture.h"
#include "save/section_settings.h"
#include "testkit/temp_dir.h"
#include "ui/image_capturing.h"

namespace game::test {
namespace {

class PlayFlowTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        InstallServices();
    }
    // Level 1 running on the play screen, as the first launch leaves it.
    void StartInLevelOne() {
        Boot();
        AdvanceRealTime(0.1f);
        ASSERT_TRUE(Gc().currentLevelObject);
        ASSERT_TRUE(Ui().gamePlay->GetObject().ActiveSelf());
    }
    // Wins the running level and waits for the win pop-up.
    void WinAndWaitForThePopup() {
        Gc().DoWin();
        ASSERT_TRUE(RunUntil([&] { return Ui().winPopup->GetObject().ActiveSelf(); }, 3.0f));
    }
    // A rewarded video runs its course: up to 40 s of game time until `done`.
    template <class F>
    bool RewardLands(F done) {
        // The 40 s is a limit, not a wait: the run ends as soon as `done` holds. The result is
        // returned so that the test itself asserts it.
        return RunUntil(done, 40.0f);
    }
};

TEST_F(PlayFlowTest, NextIsInertForASecondThenLeadsToTheNextLevel) {
    StartInLevelOne();
    WinAndWaitForThePopup();
    AdvanceRealTime(0.5f);
    // Pressed half a second after the pop-up shows. The check comes a full second later, so it
    // also proves that the early press was not kept and acted on afterwards.
    Tap("NextButton");
    AdvanceRealTime(1.0f);
    EXPECT_TRUE(Ui().winPopup->GetObject().ActiveSelf()) << "Next acts only after its first second";
    // The one load is the first launch opening level 1; the log has not been cleared since.
    EXPECT_EQ(LevelLoads(), 1);
    Tap("NextButton");
    AdvanceRealTime(0.7f);
    EXPECT_FALSE(Ui().winPopup->GetObject().ActiveSelf());
    ASSERT_TRUE(Gc().currentLevelObject);
    EXPECT_EQ(Gc().currentLevelObject->Name(), "Level_2");
    EXPECT_EQ(Ui().currentState, UIController::State::Play);
    EXPECT_EQ(SectionSettings::CurrentLevel(), 2);
}

TEST_F(PlayFlowTest, ShareWritesThePictureAtTheScreensSizeAndLogsTheSheet) {
    testkit::TempDir temp;
    const std::filesystem::path folder = temp / "share";
    ImageCapturing::Folder() = folder;
    ImageCapturing::WaitForEncoding = true;
    StartInLevelOne();
    WinAndWaitForThePopup();
    AdvanceRealTime(1.0f);
    Tap("ShareButton");
    ASSERT_TRUE(RunUntil([&] { return log.Contains("SHARE: file"); }, 5.0f));
    const std::filesystem::path png = folder / "shared img.png";
    ASSERT_TRUE(std::filesystem::exists(png));
    // The PNG header holds the size: width and height as big-endian words at bytes 16 and 20.
    std::ifstream in(png, std::ios::binary);
    // Unsigned, so a byte of 0x80 or more is not sign-extended when shifted; zeroed, so a short
    // read gives a size of 0 and fails below.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), 24);
    // For example 540 is stored as 0, 0, 2, 28: 2 * 256 + 28. The height 960 is 0, 0, 3, 192.
    auto word = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(word(16), 540);
    EXPECT_EQ(word(20), 960);
    bool named = false;
    // The file name and all three texts have to stand in one log line; spread over several they do
    // not count.
    for (const auto& l : log.Lines())
        named = named ||
                (l.find("shared img.png") != std::string::npos && l.find("Get for free now!") != std::string::npos &&
                 l.find("Orsolan would be proud of you!") != std::string::npos &&
                 l.find("Drommeldash") != std::string::npos);
    EXPECT_TRUE(named);
    EXPECT_FLOAT_EQ(scene->FindObject("UI")->GetComponent<gui::CanvasGroup>()->alpha, 1.0f) << "the screens show again";

    // A picture under 64 pixels a side is no picture: nothing is written or shared.
    log.Clear();
    // The first picture must go, or the check for a missing file would find it.
    std::filesystem::remove(png);
    // Only the width is too small here: one short side is enough to refuse the picture.
    Gc().imageCapturing->TakeLevelScreenshot({0, 0, 63, 500});
    AdvanceRealTime(0.5f);
    EXPECT_FALSE(std::filesystem::exists(png));
    EXPECT_FALSE(log.Contains("SHARE: file"));

    // A folder that cannot be made: an error line, and the screens still show.
    log.Clear();
    // The temporary stream closes at the end of this statement, so the file is there before the
    // next tap. No folder can be made beneath a regular file.
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    ImageCapturing::Folder() = folder / "blocker" / "inside";
    Tap("ShareButton");
    AdvanceRealTime(1.0f);
    EXPECT_FALSE(log.Contains("SHARE: file"));
    bool error = false;
    for (const auto& l : log.Lines()) error = error || l.rfind("SHARE: cannot", 0) == 0;
    EXPECT_TRUE(error);
    EXPECT_FLOAT_EQ(scene->FindObject("UI")->GetComponent<gui::CanvasGroup>()->alpha, 1.0f);
    ImageCapturing::Folder() = folder;
    // The flag is static and would otherwise carry over into later tests of the same process.
    ImageCapturing::WaitForEncoding = false;
}

TEST_F(PlayFlowTest, ReplayHintAndSkipEachRunTheirRewardFlow) {
    // Without this the boot would open level 1 directly, and there would be no menu with a Play
    // button to tap.
    NotFirstLaunch();
    Store().SetInt("LastLevelKey", 5);
    Store().SetInt("CurrentLevelKey", 5);
    Boot();
    Tap("PlayButton");
    AdvanceRealTime(1.2f);
    ASSERT_EQ(Gc().currentLevelID, 5);

    // Replay: the level reloads only once the reward has landed.
    log.Clear();
    Tap("ReplayButton");
    AdvanceRealTime(0.2f);
    EXPECT_TRUE(log.Contains("ShowReward"));
    EXPECT_EQ(LevelLoads(), 0);
    ASSERT_TRUE(RewardLands([&] { return LevelLoads() == 1; }));
    EXPECT_EQ(Gc().currentLevelID, 5);
    AdvanceRealTime(1.0f);

    // Hint: the level shows its hint, the button hides, the analytics event follows the reward.
    log.Clear();
    ASSERT_TRUE(Ui().hintObj->ActiveSelf());
    InstantLevel& level = InstantLevel::Into(Gc());
    Tap("HintButton");
    AdvanceRealTime(0.5f);
    EXPECT_EQ(level.hints, 0) << "no hint before the reward";
    ASSERT_TRUE(RewardLands([&] { return log.Contains("Watch Hint 05"); }));
    EXPECT_EQ(level.hints, 1);
    EXPECT_FALSE(Ui().hintObj->ActiveSelf());
    AdvanceRealTime(0.1f);
    EXPECT_TRUE(log.Contains("Done SendEventHint 05"));

    // Skip: the progress moves on and the next level loads.
    log.Clear();
    Tap("SkipButton");
    // The log was cleared before the tap, so exactly one load may follow: level 6, with no reload
    // of level 5 on the way.
    ASSERT_TRUE(RewardLands([&] { return Gc().currentLevelID == 6 && LevelLoads() == 1; }));
    EXPECT_EQ(SectionSettings::CurrentLevel(), 6);
    // The list counts from zero: index 4 is level 5, the one skipped.
    EXPECT_EQ(Gc().levels[4].State(), LevelState::Pass);
}

TEST_F(PlayFlowTest, AClosedVideoGrantsNothing) {
    StartInLevelOne();
    AdvanceRealTime(1.0f);  // the networks have started and loaded their rewarded video
    log.Clear();
    // Replay makes a wrongly granted reward easy to see: it would add a level load to the cleared
    // log.
    Tap("ReplayButton");
    AdvanceRealTime(0.5f);
    ASSERT_TRUE(Shown("CloseAdButton"));
    Tap("CloseAdButton");
    // Long enough for a late reward to show itself.
    AdvanceRealTime(5.0f);
    EXPECT_EQ(LevelLoads(), 0);
    EXPECT_FALSE(Shown("CloseAdButton"));
}

TEST_F(PlayFlowTest, EscapeGoesBackAndClosesAPopupFirst) {
    StartInLevelOne();
    Ui().OnBackAction();
    AdvanceRealTime(0.6f);
    EXPECT_TRUE(Ui().listLevel->showing) << "Esc from the play screen opens the level list";
    EXPECT_FALSE(Gc().currentLevelObject);
    AdvanceRealTime(0.5f);
    Ui().OnBackAction();
    AdvanceRealTime(1.0f);
    EXPECT_TRUE(Ui().menuObj->ActiveSelf()) << "and from the list the main menu";

    // A pop-up over a screen closes before the screen goes back.
    Ui().ratePopup->OnOpen();
    Ui().OnBackAction();
    // Checked with no time passing in between: the pop-up goes inactive within the call, and that
    // one back step is used up by it.
    EXPECT_FALSE(Ui().ratePopup->GetObject().ActiveSelf());
    EXPECT_TRUE(Ui().menuObj->ActiveSelf());
}

TEST_F(PlayFlowTest, ALossShowsItsTitleAndRestartsTheLevel) {
    StartInLevelOne();
    log.Clear();
    Gc().DoLose();
    ASSERT_TRUE(RunUntil([&] { return Ui().losePopup->GetObject().ActiveSelf(); }, 3.0f));
    AdvanceRealTime(0.25f);
    EXPECT_GT(Ui().losePopup->container->alpha, 0.9f);
    const std::string title = Ui().losePopup->titleText->text;
    EXPECT_TRUE(title == "Oh no!" || title == "Poor fellow!" || title == "What a pity!" || title == "Oops!") << title;
    // Nothing is tapped: the loss reloads the level by itself.
    ASSERT_TRUE(RunUntil([&] { return LevelLoads() == 1; }, 2.0f));
    AdvanceRealTime(0.1f);
    EXPECT_FALSE(Ui().losePopup->GetObject().ActiveSelf());
}

TEST_F(PlayFlowTest, TheRatePromptShowsAfterLevelFiveOnce) {
    NotFirstLaunch();
    Store().SetInt("LastLevelKey", 5);
    Store().SetInt("CurrentLevelKey", 5);
    Boot();
    Gc().LoadLevel(5);
    Ui().gamePlay->OnOpen();
    WinAndWaitForThePopup();
    ASSERT_TRUE(RunUntil([&] { return Ui().ratePopup->GetObject().ActiveSelf(); }, 0.6f));
    EXPECT_EQ(Store().GetInt("RateLevelKey", 0), 5);
    // Past the prompt's first second, in which it ignores presses.
    AdvanceRealTime(1.5f);
    Tap("LaterButton");
    AdvanceRealTime(0.4f);
    EXPECT_FALSE(Ui().ratePopup->GetObject().ActiveSelf());
    // Later is not stored as a rating. A missing key reads as 0 too, so either state passes.
    EXPECT_EQ(Store().GetInt("HasRateKey", 0), 0);
}

}  // namespace
}  // namespace game::test
