#include <gtest/gtest.h>

#include "testkit/game_fixture.h"

namespace game::test {
namespace {

using LoseRestartTest = GameFixture;

// A lost level is restarted by the lose pop-up: half a second of waiting, then the 0.45 s screen
// fade, under whose cover the level is loaded afresh.
TEST_F(LoseRestartTest, LosingLevelTwoRestartsItUnderTheFadeWithoutAnInterstitial) {
    NotFirstLaunch();
    Boot();
    Gc().LoadLevel(2);
    ASSERT_TRUE(Ui().losePopup);
    double failedAt = -1, reloadedAt = -1;
    engine::Object* firstLevel = Gc().currentLevelObject.Get();
    for (int frame = 0; frame < 60 * 30 && reloadedAt < 0; ++frame) {
        scene->Tick(FrameTime);
        if (failedAt < 0 && Gc().currentLevel && Gc().currentLevel->IsLose()) failedAt = scene->GetClock().time;
        if (failedAt >= 0 && Gc().currentLevelObject.Get() != firstLevel) reloadedAt = scene->GetClock().time;
    }
    ASSERT_GE(failedAt, 0) << "the walking zombie reaches the hostage";
    ASSERT_GE(reloadedAt, 0) << "the level comes back by itself";
    // The level's own end step waits 1 s, then the pop-up waits 0.5 s, then the fade covers in 0.45 s.
    EXPECT_NEAR(reloadedAt - failedAt, 1.0 + 0.5 + 0.45, 2 * FrameTime);
    EXPECT_EQ(log.Count("Fail 02"), 1);
    EXPECT_EQ(log.Count("Load Level 02"), 2);
    EXPECT_FALSE(log.Contains("ShowInterstitial")) << "no interstitial below level 4";
    EXPECT_FALSE(Ui().losePopup->GetObject().ActiveSelf()) << "the pop-up closed under the cover";
    EXPECT_EQ(Gc().currentState, GameController::State::Play);
    EXPECT_FALSE(Gc().currentLevel->IsLose());
}

}  // namespace
}  // namespace game::test
