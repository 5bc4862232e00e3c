/*
 * Boots the shipped scene as a returning player and checks that its sound manager has its clips,
 * lists and sources wired, then that the menu track plays at 0.7 once start-up is over.
 */
#include "audio/sound_manager.h"
#include "testkit/game_fixture.h"

namespace game::test {
namespace {

class MainSceneAudio : public GameFixture {};

TEST_F(MainSceneAudio, ShippedSceneWiresEveryClipAndStartsMenuMusic) {
    NotFirstLaunch();
    Boot();
    SoundManager* m = SoundManager::Instance;
    ASSERT_NE(m, nullptr);
    // The lists are visited by address, so the manager's own entries are checked; an empty list
    // stops the test, since its loop would otherwise pass unseen.
    for (const auto* list : {&m->listMusicMainMenu, &m->listMusicSelectLevel, &m->listMusicGamePlay, &m->listDialogWin,
                             &m->listDialogLose, &m->listShootToZombies}) {
        ASSERT_FALSE(list->empty());
        for (auto& clip : *list) EXPECT_NE(clip, nullptr);
    }
    for (auto* clip :
         {&m->hintButton, &m->mainButton, &m->playButton, &m->sellecLevel, &m->nextPageLv, &m->openSetting,
          &m->closeSetting, &m->shootBow, &m->shootToChain, &m->shootToBoss, &m->charactorStun, &m->win, &m->lose})
        EXPECT_NE(*clip, nullptr);
    // Asserted because the music source is dereferenced below.
    ASSERT_TRUE(m->audioSource && m->backGroundSound && m->nextPageLevelAudioSource && m->drawAudioSource);
    EXPECT_FALSE(log.Contains("AUDIO:"));
    Advance(2.5f);  // whatever fade the screens asked for is over
    EXPECT_EQ(m->backGroundSound->Clip(), m->listMusicMainMenu[0]);
    EXPECT_TRUE(m->backGroundSound->IsPlaying());
    EXPECT_FLOAT_EQ(m->backGroundSound->Volume(), 0.7f);
}

}  // namespace
}  // namespace game::test
