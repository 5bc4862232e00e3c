// The level's hinted shot drawn on the hint line from the fire point, bouncing like the aim line.
#include <cmath>

#include "shooting_fixture.h"

namespace game::test {
namespace {

TEST_F(ShootingFixture, ShowHintDrawsTheNextHintedShotFromTheFirePointAndBouncesOffWalls) {
    // A mirror 1 unit straight up: the hinted shot at 90 degrees comes back down.
    StartLevel(R"({"name": "Mirror", "template": "Objects/Mirror", "position": [0, 1.1], "rotation": 90})");
    Lvl().hintAngles = {90, 0};
    auto& hint = *Prediction().lineHint;
    Lvl().ShowHint();
    ASSERT_TRUE(hint.GetObject().ActiveSelf());
    ASSERT_GE(hint.PositionCount(), 3);
    EXPECT_NEAR(hint.GetPosition(0).x, 0, 1e-4f);
    EXPECT_NEAR(hint.GetPosition(0).y, 0.01f, 1e-4f);
    EXPECT_NEAR(hint.GetPosition(1).y, 0.99f, 0.01f);  // at the mirror's face
    EXPECT_LT(hint.GetPosition(2).y, 0.0f);            // and back down past the archer
    EXPECT_FALSE(Prediction().line->PositionCount() > 0) << "the aim line is not the hint's";

    // After one shot the hint moves on to the second hinted shot.
    Press({2, 0});
    Release({2, 0});
    Advance(0.4f);
    ASSERT_EQ(Lvl().shotsFired, 1);
    Lvl().ShowHint();
    ASSERT_EQ(hint.PositionCount(), 2);
    EXPECT_NEAR(hint.GetPosition(1).x, 6.01f, 1e-3f);
    EXPECT_NEAR(hint.GetPosition(1).y, 0, 1e-3f);
    Lvl().HideHint();
    EXPECT_FALSE(hint.GetObject().ActiveSelf());
}

TEST_F(ShootingFixture, ALevelWithoutAStoredHintShowsNothing) {
    StartLevel();
    Lvl().ShowHint();
    EXPECT_FALSE(Prediction().lineHint->GetObject().ActiveSelf());
    EXPECT_EQ(Prediction().lineHint->PositionCount(), 0);
}

}  // namespace
}  // namespace game::test
