// The shooter level's aiming state machine, the archer's turning and firing at the attack event.
#include <cmath>

#include "core/bullet.h"
#include "core/charactor_stun.h"
#include "core/utility.h"
#include "platform/ui/ui_events.h"
#include "shooting_fixture.h"

namespace game::test {
namespace {

using engine::Vec2;

constexpr float AttackEvent = 0.25f;  // the "attack" key of the archer's attack animation

// Arrows of the level that have left the archer.
std::vector<Bullet*> FlyingArrows(engine::Object& level) {
    std::vector<Bullet*> out;
    for (Bullet* b : level.GetComponentsInChildren<Bullet>())
        if (b->GetObject().Parent() == &level) out.push_back(b);
    return out;
}

TEST_F(ShootingFixture, PressDragReleaseFiresAlongTheFirstLegAtTenUnitsPerSecond) {
    StartLevel();
    Press({0, 3});  // straight up from the fire point
    ASSERT_TRUE(Lvl().IsMousePressed);
    EXPECT_NEAR(Lvl().initialDirection.x, 0, 1e-5f);
    EXPECT_NEAR(Lvl().initialDirection.y, 1, 1e-5f);
    ASSERT_TRUE(Archer().bullet);
    // Dragging 3 units right turns the aim by the drag: (0, 1) + (3, 0) normalised.
    Move({3, 3});
    Vec2 d = Lvl().direction;
    EXPECT_NEAR(d.x, 3 / std::sqrt(10.0f), 1e-4f);
    EXPECT_NEAR(d.y, 1 / std::sqrt(10.0f), 1e-4f);
    EXPECT_TRUE(Prediction().line->GetObject().ActiveSelf());
    EXPECT_EQ(Prediction().line->PositionCount(), 2);

    Release({3, 3});
    EXPECT_FALSE(Prediction().line->GetObject().ActiveSelf());
    EXPECT_FALSE(Prediction().target->ActiveSelf());
    Advance(0.4f);
    auto flying = FlyingArrows(Lvl().GetObject());
    ASSERT_EQ(flying.size(), 1u);
    Bullet& arrow = *flying[0];
    EXPECT_TRUE(Lvl().IsShoot);
    EXPECT_FALSE(Archer().bullet);
    EXPECT_NEAR(arrow.MoveDirection.x, d.x, 1e-4f);
    EXPECT_NEAR(arrow.MoveDirection.y, d.y, 1e-4f);
    EXPECT_NEAR(arrow.GetTransform().Rotation(), std::atan2(d.y, d.x) * engine::Rad2Deg, 1e-3f);
    Vec2 v = arrow.Rb->Velocity();
    EXPECT_NEAR(v.x, 10 * d.x, 1e-3f);
    EXPECT_NEAR(v.y, 10 * d.y, 1e-3f);
    Vec2 before = arrow.GetTransform().Position().XY();
    Advance(0.5f);
    Vec2 moved = arrow.GetTransform().Position().XY() - before;
    EXPECT_NEAR(moved.x, 5 * d.x, 0.05f);
    EXPECT_NEAR(moved.y, 5 * d.y, 0.05f);
}

TEST_F(ShootingFixture, ShootComesDueAtTheAttackEventTime) {
    StartLevel();
    Press({2, 0});
    Release({2, 0});
    double released = scene->GetClock().time;  // the frame that saw the release
    while (scene->GetClock().time - released < AttackEvent - 1e-4) {
        EXPECT_FALSE(Lvl().IsShoot) << "fired early at " << scene->GetClock().time - released;
        Frame();
    }
    // The routine that waits on the event time runs in the first frame that reaches it.
    EXPECT_TRUE(Lvl().IsShoot);
    EXPECT_EQ(Utility::GetAnimationEventTime(Archer().playerAnim.Get(), "attack", "attack"), AttackEvent);
    EXPECT_EQ(Utility::GetAnimationEventTime(Archer().playerAnim.Get(), "attack", "none"), 0.0f);
}

TEST_F(ShootingFixture, PressingExactlyOnTheFirePointAimsRight) {
    StartLevel();
    Press({0, 0});
    EXPECT_EQ(Lvl().initialDirection, (Vec2{1, 0}));
    EXPECT_EQ(Archer().GetTransform().Facing(), 1.0f);
}

TEST_F(ShootingFixture, FacingFlipsOnlyBeyondStraightUpOrDown) {
    StartLevel();
    Archer().Reload();
    struct Case {
        float angle;
        float facing;
    };
    for (Case c : {Case{90, 1}, Case{-90, 1}, Case{90.5f, -1}, Case{-90.5f, -1}, Case{0, 1}, Case{179, -1}}) {
        Vec2 d = c.angle == 90 ? Vec2{0, 1} : c.angle == -90 ? Vec2{0, -1} : engine::mathf::FromAngleDeg(c.angle);
        Archer().Rotate(d);
        EXPECT_EQ(Archer().GetTransform().LocalScale().x, c.facing) << c.angle;
        EXPECT_EQ(Archer().bullet->GetTransform().LocalScale().x, c.facing) << c.angle;
        EXPECT_NEAR(Archer().bullet->GetTransform().Rotation(), c.angle, 1e-3f) << c.angle;
    }
}

TEST_F(ShootingFixture, ALoadedArrowHangsOnTheFirePointOrElseOnTheArcher) {
    StartLevel();
    Archer().Reload();
    EXPECT_EQ(Archer().bullet->GetObject().Parent(), Archer().firePoint.Get());
    EXPECT_EQ(Archer().bullet->GetTransform().Position(), Archer().firePoint->GetTransform().Position());
    Archer().firePoint = {};
    Archer().Reload();
    EXPECT_EQ(Archer().bullet->GetObject().Parent(), &Archer().GetObject());
}

TEST_F(ShootingFixture, PressReleasePressBeforeTheEventFiresOneArrowAlongTheSecondAim) {
    StartLevel();
    Press({3, 0});
    Release({3, 0});
    Press({0, 3});  // before the first shot is due: reloads and aims up
    Bullet* second = Archer().bullet.Get();
    Advance(AttackEvent + 0.05f);
    auto flying = FlyingArrows(Lvl().GetObject());
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0], second);
    EXPECT_NEAR(flying[0]->MoveDirection.x, 0, 1e-4f);
    EXPECT_NEAR(flying[0]->MoveDirection.y, 1, 1e-4f);
    Release({0, 3});
    Advance(AttackEvent + 0.05f);
    EXPECT_EQ(FlyingArrows(Lvl().GetObject()).size(), 1u);
}

TEST_F(ShootingFixture, StunWhileAimingDropsTheAimUntilTwoSecondsHavePassed) {
    StartLevel();
    auto* stun = Lvl().GetObject().GetComponentInChildren<CharactorStun>();
    ASSERT_NE(stun, nullptr);
    Press({3, 0});
    stun->Stun();
    EXPECT_TRUE(Archer().IsStun);
    EXPECT_FALSE(Lvl().IsMousePressed);
    EXPECT_FALSE(Archer().bullet);  // nothing fired yet in this level, so the loaded arrow goes
    EXPECT_FALSE(Prediction().line->GetObject().ActiveSelf());
    EXPECT_FALSE(Prediction().target->ActiveSelf());
    EXPECT_FALSE(Archer().GetObject().ActiveSelf());
    EXPECT_TRUE(stun->_skeletonAnim->GetObject().ActiveSelf());
    Release({3, 0});
    Advance(1.0f);
    EXPECT_TRUE(FlyingArrows(Lvl().GetObject()).empty());
    Press({3, 0});  // still stunned: ignored
    EXPECT_FALSE(Lvl().IsMousePressed);
    Release({3, 0});
    Advance(1.0f);
    EXPECT_FALSE(Archer().IsStun);
    Press({3, 0});
    EXPECT_TRUE(Lvl().IsMousePressed);
    // The press brings the archer back and puts the stunned figure away.
    EXPECT_TRUE(Archer().GetObject().ActiveSelf());
    EXPECT_FALSE(stun->_skeletonAnim->GetObject().ActiveSelf());
}

TEST_F(ShootingFixture, APressOverTheUiNeverStartsAnAim) {
    StartLevel();
    // The gameplay screen's replay button, where a player's finger would press it.
    ASSERT_TRUE(Ui().gamePlay->replayButton);
    auto onButton = gui::UiEvents::Of(*scene).ScreenPointOf(*Ui().gamePlay->replayButton);
    ASSERT_TRUE(onButton.has_value());
    Pointer().Press(*onButton);
    Frame();
    EXPECT_TRUE(Utility::CheckTouchUI(*scene));
    EXPECT_FALSE(Lvl().IsMousePressed);
    Release({3, 0});  // off the button: no click, whose fade would cover the screen
    Press({3, 0});
    EXPECT_FALSE(Utility::CheckTouchUI(*scene));
    EXPECT_TRUE(Lvl().IsMousePressed);
}

TEST_F(ShootingFixture, NothingHappensOutsideThePlayStateOrAfterTheLevelEnded) {
    StartLevel();
    Ui().currentState = UIController::State::None;
    Press({3, 0});
    EXPECT_FALSE(Lvl().IsMousePressed);
    Release({3, 0});
    Ui().currentState = UIController::State::Play;
    Gc().DoLose();
    Press({3, 0});
    EXPECT_FALSE(Lvl().IsMousePressed);
}

TEST_F(ShootingFixture, LosingWithAnArrowLoadedRemovesItAndCallsBackASecondLater) {
    StartLevel();
    Press({3, 0});
    engine::Ref<Bullet> loaded = Archer().bullet;
    ASSERT_TRUE(loaded);
    int calls = 0;
    Lvl().Lose([&calls] { ++calls; });
    Frame();
    EXPECT_FALSE(loaded);
    Advance(0.9f);
    EXPECT_EQ(calls, 0);
    Advance(0.2f);
    EXPECT_EQ(calls, 1);
    Lvl().Lose([&calls] { ++calls; });  // already lost: ignored
    Advance(1.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game::test
