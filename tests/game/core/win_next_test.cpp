#include <gtest/gtest.h>

#include "core/charactor.h"
#include "core/utility.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_events.h"
#include "testkit/game_fixture.h"

namespace game::test {
namespace {

using WinNextTest = GameFixture;

// The win pop-up's next button: a press and release on it lead, under the fade, to the next level;
// a press on it is the UI's and never starts an aim.
TEST_F(WinNextTest, NextButtonLoadsTheNextLevelUnderTheFade) {
    NotFirstLaunch();
    Boot();
    Gc().LoadLevel(1);
    Advance(0.1f);
    WinPopup& popup = *Ui().winPopup;
    popup.OnOpen();  // as the win sequence's callback does
    EXPECT_EQ(Gc().currentLevelID, 2) << "opening saves the progress";
    ASSERT_TRUE(popup.buttonNext);
    // Next sleeps through the pop-up's first second and says when it wakes: what drives the window
    // from outside presses it then.
    Advance(0.9f);
    EXPECT_EQ(log.Count("Next awake"), 0);
    ASSERT_TRUE(RunUntil([&] { return log.Count("Next awake") == 1; }, 0.5f));

    // The button's centre in pixels: canvas reference units are centred, y up, scaled to the screen.
    engine::Vec3 at = popup.buttonNext->GetTransform().Position();
    const float s = 540.0f / 1080.0f;
    engine::Vec2 screen{270 + at.x * s, 480 - at.y * s};
    auto& pointer = input::PointerInput::Of(*scene);
    pointer.Press(screen);
    Advance(FrameTime);
    EXPECT_TRUE(Utility::CheckTouchUI(*scene));
    pointer.Release(screen);
    Advance(FrameTime);
    EXPECT_EQ(log.Count("Load Level 02"), 0) << "the work waits for the punch and the cover";
    Advance(0.6f);
    EXPECT_EQ(log.Count("Load Level 02"), 1);
    EXPECT_FALSE(popup.GetObject().ActiveSelf());
    EXPECT_EQ(Ui().currentState, UIController::State::Play);

    // A second click while the pop-up is gone does nothing.
    popup.OnClickNextLevel();
    Advance(0.6f);
    EXPECT_EQ(log.Count("Load Level 02"), 1);

    // Away from any button the UI lets the pointer through.
    pointer.Press({10, 950});
    Advance(FrameTime);
    EXPECT_FALSE(Utility::CheckTouchUI(*scene));
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

using MainMenuTest = GameFixture;

// The main menu, then the level under the fade; the first press after "Ready to aim" is the archer's.
TEST_F(MainMenuTest, PlayLoadsTheCurrentLevelUnderTheFade) {
    NotFirstLaunch();
    Store().SetInt("LastLevelKey", 2);
    Boot();
    ASSERT_TRUE(Ui().playButton);
    ASSERT_TRUE(Ui().menuObj->ActiveSelf()) << "a returning player starts in the main menu";
    EXPECT_EQ(log.Count("Main Menu"), 1);
    Ui().playButton->GetComponent<gui::Button>()->Click();
    Advance(0.3f);
    EXPECT_EQ(log.Count("Load Level 02"), 0) << "the level loads under the cover";
    Advance(0.3f);
    EXPECT_EQ(log.Count("Load Level 02"), 1);
    EXPECT_FALSE(Ui().menuObj->ActiveSelf());
    EXPECT_EQ(Ui().currentState, UIController::State::Play);

    EXPECT_EQ(log.Count("Ready to aim 02"), 0) << "the cover is still going";
    ASSERT_TRUE(RunUntil([&] { return log.Count("Ready to aim 02") == 1; }, 2.0f));
    ASSERT_TRUE(Lvl().charactor);
    Press(Lvl().charactor->FirePointPosition().XY() + engine::Vec2{3, -1});
    EXPECT_TRUE(Lvl().IsMousePressed);
    Advance(1.0f);
    EXPECT_EQ(log.Count("Ready to aim 02"), 1) << "once a level";
}

}  // namespace
}  // namespace game::test
