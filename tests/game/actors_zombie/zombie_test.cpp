// Zombies in the running game: hits and deaths, pieces knocked off, the win check, reaching the
// hostage or the archer, turning at markers, and the throwing zombie's rhythm.
#include "actors/zombie.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "actors/charactor_collision.h"
#include "actors/girl.h"
#include "actors/throwing_zombie.h"
#include "actors/zombie_collision.h"
#include "actors/zombie_movement.h"
#include "actors/zombie_ragdoll.h"
#include "core/bullet.h"
#include "core/main_level.h"
#include "core/show_hide.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/engine/json.h"
#include "platform/engine/registry.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/register_components.h"
#include "testkit/game_fixture.h"
#include "zombie_fixture.h"

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace game {
namespace {

using test::ZombieTest;

// Each case hits its own zombie once. TotalHit counts blows and not points of damage, so a single
// hit of 5 still counts as 1.
TEST_F(ZombieTest, HitPointsCountDownAndClampAtZero) {
    struct Case {
        int hitPoint, damage, left;
        bool died;
    };
    // In the second case 2 - 5 would give -3, and the expected 0 shows the clamp. In the third, 3
    // - 1 leaves 2, so the zombie lives and stays active.
    for (Case k : {Case{1, 1, 0, true}, Case{2, 5, 0, true}, Case{3, 1, 2, false}}) {
        Zombie* z = StandingZombie({0, 0}, k.hitPoint);
        // The last argument asks for a ragdoll on death. It is false here, which the count after
        // the loop relies on.
        z->Damage(k.damage, ArrowInto(*z), false);
        EXPECT_EQ(z->_hitPoint, k.left);
        EXPECT_EQ(z->Died(), k.died);
        EXPECT_EQ(z->GetObject().ActiveSelf(), !k.died) << "a dead zombie is deactivated at once";
        EXPECT_EQ(z->TotalHit(), 1);
    }
    EXPECT_EQ(CountInLevel("ZombieRagdoll"), 0) << "a kill without a ragdoll (a laser's) leaves none";
}

TEST_F(ZombieTest, TheBossTakesFiveHits) {
    Zombie* boss = SpawnZombie("Actors/ZombieBoss", {0, 0});
    boss->_isMove = false;
    ASSERT_EQ(boss->type, ZombieType::Bot5Hit);
    // Hits 1 to 4 are each checked half a second later, so a death that came with a delay would be
    // caught as well.
    for (int i = 1; i <= 4; ++i) {
        boss->Damage(1, ArrowInto(*boss), true);
        Advance(0.5f);
        EXPECT_FALSE(boss->Died()) << "hit " << i;
    }
    boss->Damage(1, ArrowInto(*boss), true);
    EXPECT_TRUE(boss->Died());
    EXPECT_EQ(boss->TotalHit(), 5);
}

// Follows a kill from the blow to the reported win. The first death must leave a ragdoll and a hit
// effect but no win, since a second listed zombie lives; only that one's death starts the
// one-second wait.
TEST_F(ZombieTest, TheKillingHitSpawnsTheRagdollAndWinsALevelWithNoListedZombieLeft) {
    Zombie* z = StandingZombie({0, 0}, 1);
    Zombie* other = StandingZombie({0, 0}, 2);
    // The win check goes by this list, so both zombies have to be on it for the first death to
    // leave the level undecided.
    Lvl().zombies = {z, other};
    z->GetTransform().SetFacing(-1);
    // Moved off the origin, where the other zombie stands, so that the ragdoll's x of 2 can only
    // come from the zombie that died.
    z->GetTransform().SetPosition(Vec3{2, 0});
    Bullet* arrow = ArrowInto(*z);
    // Replaces the hit box position that ArrowInto filled in. The effect found at x = 2.1 then
    // proves that it is placed by the contact point and not by the collider's own position at 2.
    arrow->ContactPoint = {2.1f, 1, 0};
    z->Damage(1, arrow, true);
    Object* ragdoll = level->Find("ZombieRagdoll");
    ASSERT_NE(ragdoll, nullptr);
    auto* parts = ragdoll->GetComponent<ZombieRagdoll>();
    ASSERT_NE(parts, nullptr);
    ASSERT_FALSE(parts->_ragdolls.empty());
    for (auto& part : parts->_ragdolls) EXPECT_EQ(part->Zombie.Get(), z) << "each part knows who died";
    EXPECT_NEAR(ragdoll->GetTransform().Position().x, 2, 1e-5);
    EXPECT_LT(ragdoll->GetTransform().LocalScale().x, 0) << "it faces the way the zombie faced";
    Object* fx = z->GetObject().Find("HitBox")->Find("FxHit");
    ASSERT_NE(fx, nullptr) << "the hit effect follows the collider that was hit";
    EXPECT_NEAR(fx->GetTransform().Position().x, 2.1f, 1e-4);

    // Longer than the one-second delay, so a win wrongly started by the first death would be in
    // the log by now.
    Advance(1.5f);
    EXPECT_FALSE(log.Contains("Complete 01")) << "a listed zombie is still alive";
    // Takes the second zombie from 2 hit points to 1; the same call below takes the last one.
    other->Damage(1, ArrowInto(*other), false);
    Advance(0.5f);
    EXPECT_FALSE(log.Contains("Complete 01")) << "a surviving hit never reports a win";
    other->Damage(1, ArrowInto(*other), false);
    // The two steps bracket the delay: nothing at 0.9 seconds after the last death, exactly one
    // report at 1.1.
    Advance(0.9f);
    EXPECT_FALSE(log.Contains("Complete 01")) << "the win comes 1 second after the last death";
    Advance(0.2f);
    EXPECT_EQ(log.Count("Complete 01"), 1);
    EXPECT_TRUE(Lvl().IsWin());
}

// Three hit points let the zombie outlive both hits. The second sheds the back arm at once and the
// head a tenth of a second later, and only then is the arrow swapped for its pinned copy.
TEST_F(ZombieTest, SecondHitShedsTwoPiecesATenthApartThenPinsTheArrow) {
    Zombie* z = StandingZombie({0, 0}, 3);
    z->Damage(1, ArrowInto(*z), true);  // hit 1: the front arm
    Advance(0.5f);
    ASSERT_EQ(CountInLevel("ZombiePieceArm"), 1);
    ASSERT_EQ(CountInLevel("ZombiePieceArmBack"), 0);

    Bullet* arrow = ArrowInto(*z);
    // The Ref turns false once the bullet is destroyed, which the raw pointer cannot show. After
    // the swap the test therefore looks only at the Ref.
    engine::Ref<Bullet> arrowRef = arrow;
    z->Damage(1, arrow, true);
    EXPECT_EQ(CountInLevel("ZombiePieceArmBack"), 1) << "the first piece flies off inside the hit";
    // A slot with no attachment draws nothing, so null here means the arm is gone from the body
    // and not merely copied as a loose piece.
    EXPECT_EQ(Shown(*z, "armB"), nullptr);
    EXPECT_EQ(CountInLevel("ZombiePieceHead"), 0);
    EXPECT_NE(Shown(*z, "head"), nullptr);
    EXPECT_FALSE(z->IsBulletStick(arrow));

    // 0.05 seconds is before the second piece is due, and 0.05 + 0.07 = 0.12 is just after it.
    Advance(0.05f);
    EXPECT_EQ(CountInLevel("ZombiePieceHead"), 0);
    EXPECT_TRUE(arrowRef) << "the arrow is not pinned before the last piece";
    Advance(0.07f);
    EXPECT_EQ(CountInLevel("ZombiePieceHead"), 1);
    EXPECT_EQ(Shown(*z, "head"), nullptr);
    EXPECT_FALSE(arrowRef) << "the arrow is replaced by its pinned copy";
    EXPECT_NE(z->GetObject().Find("HitBox/ArrowStick"), nullptr);

    // Half a second more would bring out any piece that came late. The total stays at three: front
    // arm, back arm and head.
    Advance(0.5f);
    EXPECT_EQ(z->_hitPoint, 1);
    EXPECT_EQ(CountInLevel("ZombiePieceArm") + CountInLevel("ZombiePieceArmBack") + CountInLevel("ZombiePieceHead"), 3)
        << "no entry for hit 3";
}

TEST_F(ZombieTest, ReachingTheHostageLosesOnceWithItsShowHide) {
    // The hostage and the archer are plain blocks with just the components this needs. Each gets a
    // ShowHide of its own, so CurrentShowHide tells which of the two caused the loss.
    Object* girlObj = Block("Girl", {-0.4f, 0}, {0.4f, 1.6f}, "Hostage");
    Girl* girl = girlObj->AddComponent<Girl>();
    girl->ShowHideLose = girlObj->AddComponent<ShowHide>();
    Object* archerObj = Block("ArcherHitBox", {7.6f, 0}, {8.4f, 1.8f}, "Player");
    auto* archer = archerObj->AddComponent<CharactorCollision>();
    archer->ShowHideLose = archerObj->AddComponent<ShowHide>();

    // From 2.5 to the hostage's near side at 0.4 is 2.1 units, a little over a second at speed 2,
    // so two seconds cover the walk and the attack.
    Zombie* toGirl = SpawnZombie("Actors/Zombie", {2.5f, 0});
    toGirl->_movement->MoveSpeed = -2;
    Advance(2.0f);
    EXPECT_EQ(log.Count("Fail 01"), 1);
    EXPECT_EQ(Lvl().CurrentShowHide(), girl->ShowHideLose.Get());
    EXPECT_FALSE(toGirl->_movement->IsMoving);
    EXPECT_FALSE(toGirl->_isMove);
    EXPECT_EQ(toGirl->SkeletonAnim->animationName, "attack");
    // Kept for the last check, which shows that the first zombie has not crept on during the two
    // seconds the second one walks.
    float stoppedAt = toGirl->GetTransform().Position().x;

    // After the loss a zombie reaching the archer still attacks and stops, but loses nothing more.
    Zombie* toArcher = SpawnZombie("Actors/Zombie", {5.5f, 0});
    toArcher->_movement->MoveSpeed = 2;
    Advance(2.0f);
    EXPECT_EQ(log.Count("Fail 01"), 1);
    EXPECT_EQ(Lvl().CurrentShowHide(), girl->ShowHideLose.Get());
    EXPECT_FALSE(toArcher->_movement->IsMoving);
    EXPECT_EQ(toArcher->SkeletonAnim->animationName, "attack");
    EXPECT_NEAR(toGirl->GetTransform().Position().x, stoppedAt, 1e-5);
}

// His lose set hides his figure, so he must fall as a ragdoll to be seen dying.
TEST_F(ZombieTest, TheArcherReachedByAZombieFallsAsHisRagdoll) {
    Object* archer = scene->Instantiate("Actors/Archer", level);
    archer->GetTransform().SetPosition(Vec2{3, 0});
    archer->GetTransform().SetFacing(-1);
    // The archer stands 3 units away and two seconds at speed 2 allow 4, so the zombie reaches him
    // with time to spare.
    Zombie* z = SpawnZombie("Actors/Zombie", {0, 0});
    z->_movement->MoveSpeed = 2;
    Advance(2.0f);
    EXPECT_EQ(log.Count("Fail 01"), 1);
    EXPECT_FALSE(z->_movement->IsMoving);
    EXPECT_EQ(CountInLevel("ArcherRagdoll"), 1);
    Object* ragdoll = level->Find("ArcherRagdoll");
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_NEAR(ragdoll->GetTransform().Position().x, 3, 1e-4) << "where he stood";
    EXPECT_FALSE(archer->Find("HitBox")->ActiveSelf());
    // Measured from here, the head has to drop by another half unit. It must also end beyond x =
    // 3.2, to the right of where he stood at 3, because the zombie came from the left.
    float standingHead = ragdoll->Find("Head")->GetTransform().Position().y;
    Advance(1.5f);
    EXPECT_LT(ragdoll->Find("Head")->GetTransform().Position().y, standingHead - 0.5f) << "the blow fells him";
    EXPECT_GT(ragdoll->Find("Head")->GetTransform().Position().x, 3.2f) << "away from the zombie";
    EXPECT_EQ(log.Count("Fail 01"), 1);
    EXPECT_EQ(CountInLevel("ArcherRagdoll"), 1);
}

TEST_F(ZombieTest, TurnsBackAtAReverseDirectionMarker) {
    // The marker sits on the Default layer and is recognised by its tag. The zombie covers up to
    // 3.15 units in the 2.1 seconds below, enough to reach the marker's near side at -2.3 and
    // start back.
    Object* marker = Block("Marker", {-2.5f, 0}, {-2.3f, 3}, "Default");
    marker->SetTag("ReverseDirection");
    Zombie* z = SpawnZombie("Actors/Zombie", {0, 0});
    z->_movement->MoveSpeed = -1.5f;
    Advance(0.1f);
    EXPECT_LT(z->GetTransform().LocalScale().x, 0) << "walking left, it faces left";
    Advance(2.0f);
    EXPECT_FLOAT_EQ(z->_movement->MoveSpeed, 1.5f);
    EXPECT_GT(z->GetTransform().LocalScale().x, 0);
    float x = z->GetTransform().Position().x;
    // Half a second at 1.5 is 0.75 units, so a gain of more than 0.6 shows it really walking back
    // and not just facing the other way.
    Advance(0.5f);
    EXPECT_GT(z->GetTransform().Position().x, x + 0.6f);
}

// Walking into a trap is one hit with a ragdoll, described at the first contact point and shown
// on the trap.
TEST_F(ZombieTest, WalkingIntoATrapTakesOneHitShownOnTheTrap) {
    for (int hitPoint : {2, 1}) {  // the survivor first, so the ragdoll count is its own
        SCOPED_TRACE(hitPoint);
        // Built by name, so the test keeps working when the real trap takes the name over.
        auto doc = engine::Json::parse(R"({"version": 1, "root": {"name": "Trap", "layer": "Trap",
            "position": [2, 0.5], "components": [{"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Trap"}]}})");
        Object* trapObj = scene->InstantiateJson(doc, level, "test");
        ASSERT_NE(trapObj, nullptr);
        // Looks through the components for the first one that describes a hit, so the test depends
        // on the IDamageable interface and not on the trap's class.
        IDamageable* hit = nullptr;
        for (const auto& c : trapObj->Components())
            if (!hit) hit = dynamic_cast<IDamageable*>(c.get());
        ASSERT_NE(hit, nullptr) << "a trap describes its hit";
        Zombie* z = SpawnZombie("Actors/Zombie", {0, 0});
        z->_hitPoint = hitPoint;
        z->_movement->MoveSpeed = 2;
        // 1.15 units to the trap's face at 2 units a second; the effect lasts half a second.
        for (int frame = 0; frame < 90 && z->TotalHit() == 0; ++frame) Advance(FrameTime);
        ASSERT_EQ(z->TotalHit(), 1);
        EXPECT_EQ(z->Died(), hitPoint == 1);
        EXPECT_EQ(CountInLevel("ZombieRagdoll"), hitPoint == 1 ? 1 : 0);
        EXPECT_EQ(hit->FxHitParent.Get(), trapObj);
        // The trap is centred on x = 2 and 1 wide, so the face the zombie meets is at 1.5.
        EXPECT_NEAR(hit->ContactPoint.x, 1.5f, 0.1f) << "the first contact point, at the trap's face";
        EXPECT_EQ(hit->ContactPoint.z, 0);
        Object* fx = trapObj->Find("FxHit");
        ASSERT_NE(fx, nullptr) << "the hit effect follows the trap";
        EXPECT_NEAR(fx->GetTransform().Position().x, hit->ContactPoint.x, 1e-4);
        Advance(1.0f);  // it walks on through the trap
        EXPECT_EQ(z->TotalHit(), 1) << "one hit per contact that begins";
        scene->Destroy(trapObj);
        // A dead zombie is only deactivated, so z can still be read here. A survivor must go, or
        // it would walk into the next round's trap.
        if (!z->Died()) scene->Destroy(&z->GetObject());
        Advance(0.1f);
    }
}

// Fixes the two settings that the tests' timings and bone counts rest on. With a first delay of 2
// seconds the zombie takes aim at 2 and makes its bones at 6 and 11.
class ThrowingZombieTest : public ZombieTest {
protected:
    ThrowingZombie* Thrower() {
        auto* t = dynamic_cast<ThrowingZombie*>(SpawnZombie("Actors/ThrowingZombie", {0, 0}));
        t->delayThrowing = 2;
        t->force = {0, 0};  // the bone just drops onto the ground beside it
        return t;
    }
    int Bones() const { return CountInLevel("Bone"); }
};

TEST_F(ThrowingZombieTest, ThrowsEveryFiveSecondsAfterTheFirstDelay) {
    ThrowingZombie* t = Thrower();
    Advance(2.05f);
    EXPECT_EQ(t->SkeletonAnim->animationName, "ready");
    // Subtracting the time already run keeps the figures readable as moments on the clock: this
    // stops at 5.9, just before the first bone.
    Advance(5.9f - 2.05f);
    EXPECT_EQ(Bones(), 0);
    // From 5.9 the clock moves one frame at a time, which finds the bone's moment to within the
    // 0.04 allowed. The loop gives up after 0.3 seconds.
    double start = scene->GetClock().time;
    while (Bones() == 0 && scene->GetClock().time < start + 0.3) Advance(1.0f / 60);
    EXPECT_NEAR(scene->GetClock().time, 6.0, 0.04) << "the first bone is made at 6 seconds";
    EXPECT_EQ(t->SkeletonAnim->animationName, "throw");
    ASSERT_NE(t->CurrentBullet(), nullptr);
    // The body is fetched now, because CurrentBullet() is null as soon as the bone is launched.
    physics::Rigidbody2D* body = t->CurrentBullet()->GetObject().GetComponent<physics::Rigidbody2D>();
    // 0.02 seconds is inside the wait of 0.05, and 0.02 + 0.05 = 0.07 is past it.
    Advance(0.02f);
    EXPECT_FALSE(body->Simulated()) << "it waits 0.05 seconds before the launch";
    Advance(0.05f);
    EXPECT_TRUE(body->Simulated());
    EXPECT_EQ(t->CurrentBullet(), nullptr);
    // The clock is near 6.07 here, so this runs to about 10.9; the next 0.2 carries it over the
    // second bone at 11.
    Advance(10.9f - 6.07f);
    EXPECT_EQ(Bones(), 1);
    Advance(0.2f);
    EXPECT_EQ(Bones(), 2) << "the second bone is made at 11 seconds";
}

// It holds a bone from the start, so it reads as a thrower before it throws; the bone leaves the
// hand with the throw and the next one is in it when it takes aim again.
TEST_F(ThrowingZombieTest, ItHoldsABoneUntilItThrowsAndTheNextWhenItAimsAgain) {
    ThrowingZombie* t = Thrower();
    // Reads the slot afresh on every call, so it reports what the hand shows at that moment.
    auto held = [&] { return Shown(*t, "heldBone") != nullptr; };
    Advance(0.1f);
    EXPECT_EQ(t->SkeletonAnim->animationName, "idle");
    EXPECT_TRUE(held()) << "before its first aim";
    // At 5.1 seconds it has been aiming since 2 and the bone is not due until 6.
    Advance(5.0f);
    EXPECT_TRUE(held()) << "while it aims";
    // Waits until 6.6 at the latest, leaving room for the throw at 6.
    ASSERT_TRUE(RunUntil([&] { return Bones() == 1; }, 1.5f));
    Advance(0.2f);
    EXPECT_FALSE(held()) << "the thrown bone is out of the hand";
    // About 1.2 seconds after the throw it is aiming again, long before the next bone at 11, so
    // the count must still be 1.
    Advance(1.0f);
    EXPECT_EQ(t->SkeletonAnim->animationName, "ready");
    EXPECT_TRUE(held()) << "the next one";
    EXPECT_EQ(Bones(), 1);
}

TEST_F(ThrowingZombieTest, DyingOrADecidedLevelEndsTheThrowing) {
    ThrowingZombie* killed = Thrower();
    // Three seconds is after the aim begins at 2 and before the bone at 6. The four seconds that
    // follow run past that moment, so a throw that was not called off would show as a bone.
    Advance(3.0f);
    killed->Damage(1, ArrowInto(*killed), false);
    Advance(4.0f);
    EXPECT_EQ(Bones(), 0) << "killed while it aimed: no bone";

    // A fresh thrower repeats the timing, and this time the win is what stops it. The check that
    // it has not died rules out the other cause.
    ThrowingZombie* t = Thrower();
    Advance(3.0f);
    Gc().DoWin();
    Advance(4.0f);
    EXPECT_EQ(Bones(), 0) << "the level was won while it aimed";
    EXPECT_FALSE(t->Died());
}

}  // namespace
}  // namespace game
