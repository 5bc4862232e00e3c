/*
 * Boots the whole game on a settings store and checks which screen comes up first: level one at
 * once on a fresh install, otherwise the main menu or the level list. What a test wants stored has
 * to be written before Boot(), because start-up reads it there. The results are then read from the
 * game controller, the UI, the store and the log.
 */
#include <gtest/gtest.h>

#include "save/section_settings.h"
#include "testkit/game_fixture.h"

namespace game::test {
namespace {

using StartUpTest = GameFixture;

TEST_F(StartUpTest, FreshInstallGoesStraightIntoLevelOne) {
    Boot();
    GameController& gc = Gc();
    ASSERT_EQ(gc.levels.size(), 80u);
    EXPECT_EQ(gc.levels[0].State(), LevelState::Unlock);
    for (int i = 1; i < 80; ++i) EXPECT_EQ(gc.levels[i].State(), LevelState::Lock) << i;
    // Store keys count levels from 0 while level IDs count from 1, so this key belongs to level 1.
    // The default of -1 would show that nothing was written.
    EXPECT_EQ(Store().GetInt("LevelStatusKey0", -1), 2);
    EXPECT_FALSE(Store().HasKey("LevelStatusKey1")) << "locked levels are only read";
    EXPECT_EQ(SectionSettings::LastLevel(), 1);
    EXPECT_EQ(SectionSettings::CurrentLevel(), 1);
    // The first boot uses up the first-launch flag, so another Boot() on the same store counts as
    // a returning player.
    EXPECT_FALSE(SectionSettings::FirstOpen());

    ASSERT_TRUE(gc.currentLevelObject);
    EXPECT_EQ(gc.currentLevelObject->Name(), "Level_1");
    EXPECT_EQ(gc.currentLevelID, 1);
    EXPECT_FALSE(Ui().menuObj->ActiveSelf());
    EXPECT_TRUE(Ui().gamePlay->GetObject().ActiveSelf());
    EXPECT_EQ(Ui().currentState, UIController::State::Play);
    EXPECT_TRUE(log.Contains("Load Level 01"));
    // The level loaded this early still finds the camera's launch place to reset to.
    EXPECT_FLOAT_EQ(scene->FindObject("Main Camera")->GetTransform().Position().z, -10.0f);
}

TEST_F(StartUpTest, TheStoredCurrentLevelDecidesTheFirstScreen) {
    struct Case {
        const char* what;
        bool firstOpen;
        int last, current;  // 0: not stored
        bool menu, list, levelLoaded;
    };
    // A first launch outranks the stored level: level 80 opens the list for a returning player,
    // but the last row still loads a level.
    const Case cases[] = {
        {"returning player", false, 7, 4, true, false, false},
        {"nothing stored but launched before", false, 0, 0, true, false, false},
        {"current level 80", false, 80, 80, false, true, false},
        {"current level stored above 80", false, 80, 95, false, true, false},
        {"first launch at level 80", true, 80, 80, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store for each row keeps levels and flags of the row before out of this one. It
        // has to be in place before the writes below.
        Prefs::Use(store::PrefsStore::OpenInMemory());
        if (!c.firstOpen) NotFirstLaunch();
        if (c.last) Store().SetInt("LastLevelKey", c.last);
        if (c.current) Store().SetInt("CurrentLevelKey", c.current);
        Boot();
        EXPECT_EQ(Ui().menuObj->ActiveSelf(), c.menu);
        EXPECT_EQ(Ui().listLevel->GetObject().ActiveSelf(), c.list);
        EXPECT_EQ(static_cast<bool>(Gc().currentLevelObject), c.levelLoaded);
        // The ID is the stored level held to at most 80, or 1 when nothing is stored: 95 gives 80,
        // 4 stays 4.
        EXPECT_EQ(Gc().currentLevelID, c.current ? std::min(c.current, 80) : 1);
    }
}

TEST_F(StartUpTest, TheSecondLaunchShowsTheMainMenu) {
    Boot();
    ASSERT_TRUE(Gc().currentLevelObject);
    Boot();  // same store
    EXPECT_TRUE(Ui().menuObj->ActiveSelf());
    EXPECT_FALSE(Gc().currentLevelObject);
    EXPECT_EQ(Gc().levels[0].State(), LevelState::Unlock) << "read back from the store";
    EXPECT_EQ(Gc().currentLevelID, 1);
}

}  // namespace
}  // namespace game::test
