/*
 * Drives the menu, the level list, the settings group and the screen music of the booted game
 * through taps and game time. Stored progress is written before Boot, because the first screen
 * depends on it; results are then read from Ui(), Gc(), the sound manager and the captured log. A
 * second Boot within a test acts as a restart on the same stored values. Two further groups below
 * cover the list's drag and wheel handling with raw pointer input, and the music of each screen.
 */
#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "game/ui/screens_fixture.h"
#include "platform/ui/tween_animation.h"
#include "save/section_settings.h"
#include "ui/level_cell_view.h"

namespace game::test {
namespace {

using MenuTest = ScreensFixture;

TEST_F(MenuTest, PlayLoadsTheLevelOnceUnderTheFadeWhateverTheTaps) {
    NotFirstLaunch();
    Boot();
    ASSERT_TRUE(Ui().menuObj->ActiveSelf());
    Tap("PlayButton");
    // The cover takes every later press: three taps still load the level once.
    Tap("PlayButton");
    Tap("PlayButton");
    EXPECT_FALSE(Gc().currentLevelObject) << "nothing loads before the screen is covered";
    EXPECT_TRUE(Ui().Fading());
    // The level must exist 0.45 s after the taps. The further second gives a load queued by the
    // extra taps time to show in the count.
    Advance(0.45f);
    ASSERT_TRUE(Gc().currentLevelObject);
    EXPECT_EQ(Gc().currentLevelObject->Name(), "Level_1");
    Advance(1.0f);
    // LevelLoads counts the log lines that begin with "Load Level ", so it also catches a reload
    // that would leave the same Level_1 object name behind.
    EXPECT_EQ(LevelLoads(), 1);
    EXPECT_FALSE(Ui().menuObj->ActiveSelf());
    EXPECT_EQ(Ui().currentState, UIController::State::Play);
}

TEST_F(MenuTest, TheLevelListStartsALevelFromItsCell) {
    Boot();  // the first launch unlocks level 1
    // The first launch goes straight into level 1; this second one stops at the menu, where
    // LevelsButton can be tapped.
    Boot();
    Tap("LevelsButton");
    Advance(1.1f);  // the punch, then the cover's way in and out
    ASSERT_TRUE(Ui().listLevel->showing);
    Tap("Level 2");  // locked: nothing
    Advance(0.2f);
    EXPECT_FALSE(Gc().currentLevelObject);
    Tap("Level 1");
    // No Advance comes before this check: unlike Play, a cell has its level in place as soon as
    // the tap is done.
    ASSERT_TRUE(Gc().currentLevelObject);
    EXPECT_EQ(Gc().currentLevelID, 1);
    EXPECT_FALSE(Ui().listLevel->showing);
    EXPECT_TRUE(log.Contains("ShowInterstitial: LoadLevel"));
}

TEST_F(MenuTest, CellsShowTheirLevelsStateByShape) {
    NotFirstLaunch();
    // Status keys count from 0 but levels from 1, so LevelStatusKey2 belongs to level 3. The
    // checks below expect a tick for a stored 3, an open cell without a tick for a stored 2, and
    // the padlock for level 4, which has no stored status.
    Store().SetInt("LastLevelKey", 3);
    Store().SetInt("LevelStatusKey0", 3);
    Store().SetInt("LevelStatusKey1", 3);
    Store().SetInt("LevelStatusKey2", 2);
    Boot();
    Ui().listLevel->OnOpen(true, false);
    // The object named "Level n" is the button; its LevelCellView sits on a parent. The result is
    // null for a cell that has no active view, hence the two asserts before the cells are used.
    auto cell = [&](int n) {
        engine::Object* b = Find("Level " + std::to_string(n));
        return b ? b->GetComponentInParent<LevelCellView>() : nullptr;
    };
    ASSERT_NE(cell(1), nullptr);
    ASSERT_NE(cell(4), nullptr);
    EXPECT_TRUE(cell(1)->objTick->ActiveSelf());
    EXPECT_FALSE(cell(1)->objLock->ActiveSelf());
    EXPECT_FALSE(cell(3)->objTick->ActiveSelf());
    EXPECT_FALSE(cell(3)->objLock->ActiveSelf());
    EXPECT_TRUE(cell(3)->levelText->GetObject().ActiveSelf());
    EXPECT_TRUE(cell(4)->objLock->ActiveSelf());
    EXPECT_FALSE(cell(4)->levelText->GetObject().ActiveSelf()) << "a locked cell shows the padlock, not its number";
    EXPECT_FALSE(cell(4)->button->interactable);
    // Only the rows in sight exist as views.
    EXPECT_LT(Ui().listLevel->scroller->ActiveCellViews().size(), 12u);
    // The entries are the list's data and stay complete whatever is in sight, so 28 of them beside
    // fewer than 12 views shows that views are not made for every row.
    EXPECT_EQ(Ui().listLevel->Entries().size(), 28u);
}

TEST_F(MenuTest, TheListScrollsToTheLastRowsAndRecyclesItsRows) {
    NotFirstLaunch();
    Store().SetInt("LastLevelKey", 80);
    Store().SetInt("CurrentLevelKey", 80);
    Boot();
    ASSERT_TRUE(Ui().listLevel->showing) << "a stored current level of 80 opens the list";
    gui::ScrollView& list = *Ui().listLevel->scroller;
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 0) << "at its first row";
    // Rows count from 0 and hold three levels each, so row 26 starts at level 26 * 3 + 1 = 79 and
    // has just levels 79 and 80.
    list.JumpToDataIndex(26, 1.0f, 1.0f);
    EXPECT_TRUE(Shown("Level 80"));
    EXPECT_TRUE(Shown("Level 79"));
    EXPECT_FALSE(Shown("Level 1")) << "rows out of sight are recycled";
    // The last row's third slot holds no level.
    auto* row = Find("Level 80")->GetComponentInParent<LevelRowCellView>();
    ASSERT_NE(row, nullptr);
    // The empty slot keeps its view in the row; its container is what gets hidden.
    EXPECT_FALSE(row->rowCellViews[2]->container->ActiveSelf());
}

TEST_F(MenuTest, TheSettingsGroupOpensClosesAndIgnoresASecondQuickTap) {
    NotFirstLaunch();
    Boot();
    Tap("SettingButton");
    Advance(0.15f);
    EXPECT_TRUE(Ui().settingGroupShowing);
    // About 0.15 s after the first tap this one must be dropped. After another 0.6 s the pause is
    // over, and the third tap closes the group.
    Tap("SettingButton");  // within 0.5 s
    EXPECT_TRUE(Ui().settingGroupShowing);
    Advance(0.6f);
    EXPECT_GT(Find("MusicButton")->GetTransform().LocalScale().x, 0.9f);
    Tap("SettingButton");
    Advance(0.7f);
    EXPECT_FALSE(Ui().settingGroupShowing);
    // Find skips inactive objects, so a closed group's button has to stay active and merely shrink
    // to almost nothing.
    EXPECT_LT(Find("MusicButton")->GetTransform().LocalScale().x, 0.05f);
}

TEST_F(MenuTest, TheSwitchesPersistAcrossARestart) {
    NotFirstLaunch();
    Boot();
    Tap("SettingButton");
    // The group needs time to open before the switches inside it can be tapped.
    Advance(0.7f);
    Tap("MusicButton");
    Tap("SoundButton");
    Advance(0.2f);
    EXPECT_FALSE(SoundManager::Instance->MusicEnable());
    EXPECT_FALSE(SoundManager::Instance->SoundEnable());
    EXPECT_TRUE(Ui().musicDisableSprite->ActiveSelf());
    EXPECT_FALSE(Ui().musicEnableSprite->ActiveSelf());
    // Nothing is written to the store by hand here: the new boot has to take both switches, and
    // the icons that show them, from what the taps saved.
    Boot();
    EXPECT_FALSE(SoundManager::Instance->MusicEnable());
    EXPECT_FALSE(SoundManager::Instance->SoundEnable());
    EXPECT_TRUE(Ui().musicDisableSprite->ActiveSelf());
    EXPECT_TRUE(Ui().soundDisableSprite->ActiveSelf());
}

TEST_F(MenuTest, ALevelNamedAtStartLoadsAloneEvenOnTheFirstLaunch) {
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "first launch" : "later launch");
        // Each pass gets an empty store, so nothing saved by the first launch reaches the later
        // one.
        Prefs::Use(store::PrefsStore::OpenInMemory());
        if (!first) NotFirstLaunch();
        // Without this the second pass would also count the first pass's load.
        log.Clear();
        UIController::StartLevelRequest = 7;
        Boot();
        Advance(0.1f);
        EXPECT_EQ(Gc().currentLevelID, 7);
        EXPECT_EQ(LevelLoads(), 1);
        EXPECT_EQ(log.Count("Done SendEventLoadLevel 07"), 1);
        // A first launch would otherwise begin with level 1; the request has to replace that load,
        // not follow it.
        EXPECT_FALSE(log.Contains("Load Level 01"));
        EXPECT_FALSE(Ui().menuObj->ActiveSelf());
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

using ListScrollTest = ScreensFixture;

// A drag that starts on a cell scrolls the list, runs on after the release, and taps nothing.
TEST_F(ListScrollTest, DragScrollsWithInertiaAndTheWheelSteps) {
    Boot();
    Boot();
    Ui().listLevel->OnOpen(true, false);
    gui::ScrollView& list = *Ui().listLevel->scroller;
    auto& pointer = input::PointerInput::Of(*scene);
    engine::Vec2 at = *gui::UiEvents::Of(*scene).ScreenPointOf(*Find("Level 7"));
    pointer.Press(at);
    scene->Tick(FrameTime);
    // One tick per move makes a steady drag, which leaves the list with a speed to run on with
    // after the release.
    for (int i = 1; i <= 10; ++i) {
        pointer.Move({at.x, at.y - 15.0f * static_cast<float>(i)});  // upwards: the list moves on
        scene->Tick(FrameTime);
    }
    EXPECT_TRUE(list.Dragging());
    const float released = list.ScrollPosition();
    // Ten moves of 15 pixels are 150 pixels, or 300 units. The tolerance of 40 units lets up to 20
    // pixels of the travel go missing.
    EXPECT_NEAR(released, 150.0f * 2, 40.0f) << "540-wide screen: a pixel is two reference units";
    pointer.Release({at.x, at.y - 150.0f});
    scene->Tick(FrameTime);
    Advance(0.3f);
    EXPECT_GT(list.ScrollPosition(), released) << "inertia carries it on";
    Advance(5.0f);
    EXPECT_EQ(list.Velocity(), 0.0f);
    EXPECT_FALSE(Gc().currentLevelObject) << "a drag is no tap on the cell it started on";

    // The list has come to rest by now, so the difference measured next is the wheel's step alone.
    const float before = list.ScrollPosition();
    gui::UiEvents::Of(*scene).Wheel(at, 1);
    scene->Tick(FrameTime);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), before + list.wheelStep);
    gui::UiEvents::Of(*scene).Wheel(at, -1000);
    scene->Tick(FrameTime);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 0) << "clamped at the top";
}

// A held button shows pressed; released, it punches and then acts.
TEST_F(ListScrollTest, AHeldButtonLooksPressedAndPunchesOnRelease) {
    Boot();
    Boot();
    engine::Object& levels = *Find("LevelsButton");
    auto& pointer = input::PointerInput::Of(*scene);
    engine::Vec2 at = *gui::UiEvents::Of(*scene).ScreenPointOf(levels);
    pointer.Press(at);
    scene->Tick(FrameTime);
    EXPECT_FLOAT_EQ(levels.GetTransform().LocalScale().x, gui::UiEvents::PressedScale);
    pointer.Release(at);
    scene->Tick(FrameTime);
    // Two ticks: one for the release to be handled, one for the punch to move the scale above 1.
    scene->Tick(FrameTime);
    EXPECT_GT(levels.GetTransform().LocalScale().x, 1.0f) << "the punch grows it";
    EXPECT_FALSE(Ui().Fading()) << "the action waits for the punch";
    Advance(0.12f);
    EXPECT_FLOAT_EQ(levels.GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(Ui().Fading());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

using ScreenMusicTest = ScreensFixture;

// Each screen starts its own music list; the fade between tracks takes two seconds.
TEST_F(ScreenMusicTest, EachScreenPlaysItsOwnMusic) {
    Boot();
    Boot();
    // Looks the clip up anew at each call; a source without a clip gives "(none)", so the check
    // fails with a readable text instead of a null access.
    auto track = [&] {
        const auto& clip = SoundManager::Instance->backGroundSound->Clip();
        return clip ? clip->Path() : std::string("(none)");
    };
    Advance(2.1f);
    EXPECT_EQ(track(), "Sounds/music_menu");
    Tap("LevelsButton");
    Advance(2.1f);
    EXPECT_EQ(track(), "Sounds/music_select");
    Tap("Level 1");
    Advance(2.1f);
    EXPECT_EQ(track(), "Sounds/music_gameplay");
    // The way back is taken by direct calls, first from the level to the list, then from the list
    // to the menu.
    Ui().OnBackAction();
    Advance(2.6f);
    EXPECT_EQ(track(), "Sounds/music_select");
    Ui().OnBackAction();
    Advance(2.6f);
    EXPECT_EQ(track(), "Sounds/music_menu");
}

}  // namespace
}  // namespace game::test
