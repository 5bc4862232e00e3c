// Falling stones, switches, and the animated machine that freezes when its time is up or the
// level ends; enemy colliders without their zombie link are left alone.
#include <gtest/gtest.h>

#include <string>

#include "actors/zombie_collision.h"
#include "core/event_dispacher.h"
#include "core/event_name.h"
#include "objects/switch_link.h"
#include "objects/trap_stone.h"
#include "objects/trap_switch.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider2d.h"
#include "traps_fixture.h"

namespace game::test {
namespace {

using engine::Object;
using engine::Vec2;

// Drops stones, fires arrows and runs a machine in the hand-built level, then reads what the traps
// did to zombies, linked objects and the animation. Several tests come in pairs of situations,
// where the second must change nothing: a resting stone, a second arrow, an enemy collider without
// a zombie. Waits are bounded by RunUntil, and a fixed Advance follows where the absence of an
// effect has to be shown.
class TrapsTest : public TrapsFixture {};

// The shipped zombie: the stone lands on its solid body (its hit box is a trigger).
TEST_F(TrapsTest, EachStoneLandingOnAZombieHitsItOnce) {
    // The zombie starts with 2 hit points, so the first stone leaves 1 and the second one kills.
    // The hit count stays at 1 during the rest because the stone keeps the zombie in its damages
    // list.
    Zombie* zombie = StandingZombie({0, 0}, 2);
    Object* first = Spawn("Objects/Stone", {0, 3});
    ASSERT_TRUE(RunUntil([&] { return zombie->TotalHit() > 0; }, 1.0f));
    EXPECT_EQ(zombie->TotalHit(), 1);
    EXPECT_EQ(ActiveNamed(&zombie->GetObject(), "FxHit").size(), 1u) << "the effect follows the body that was hit";
    Advance(0.5f);  // resting on it deals nothing more
    EXPECT_EQ(zombie->TotalHit(), 1);
    EXPECT_EQ(zombie->_hitPoint, 1);
    EXPECT_EQ(first->GetComponent<TrapStone>()->damages.size(), 1u);

    // The first stone is taken away before the second falls, so the next hit can only come from
    // the new stone, whose own list is still empty.
    first->SetActive(false);
    Spawn("Objects/Stone", {0.2f, 4});
    ASSERT_TRUE(RunUntil([&] { return zombie->Died(); }, 1.5f));
    int ragdolls = 0;
    for (Object* o : level->Children()) ragdolls += o->Name() == "ZombieRagdoll";
    EXPECT_EQ(ragdolls, 1) << "a stone's kill leaves a ragdoll";
}

// The laser and the stone act only on enemy colliders that lead to a zombie.
class UnlinkedEnemyTest : public TrapsTest, public ::testing::WithParamInterface<const char*> {};

// The crate has the enemy layer and a collider the trap can meet, but no component leading to a
// zombie. The trap must pass over it without an error and without taking a hit effect from the
// pool.
TEST_P(UnlinkedEnemyTest, AnEnemyColliderWithoutAZombieLinkIsIgnored) {
    const char* trap = GetParam();
    Object* enemy = Make(R"({"name": "Crate", "layer": "Enemy", "position": [0, 0.5], "components": [
        {"type": "Rigidbody2D", "bodyType": 1, "useFullKinematicContacts": true},
        {"type": "BoxCollider2D", "size": [1, 1]}]})");
    Spawn(trap, {0, 2.5f});
    Advance(1.0f);
    EXPECT_TRUE(enemy->ActiveSelf());
    EXPECT_TRUE(OutOfPool("Objects/LaserHitCharactor").empty());
    EXPECT_TRUE(OutOfPool("Objects/FxHit").empty());
}

// Test names may not contain a slash, so the first 8 characters, "Objects/", are skipped, leaving
// "Laser" and "Stone".
INSTANTIATE_TEST_SUITE_P(Traps, UnlinkedEnemyTest, ::testing::Values("Objects/Laser", "Objects/Stone"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param + 8); });

TEST_F(TrapsTest, ASwitchActsOnTheFirstProjectileOnly) {
    Object* sw = Spawn("Objects/Switch", {0, 1});
    auto* trap = sw->GetComponent<TrapSwitch>();
    Object* door = Make(R"({"name": "Door"})");
    Object* bridge = Make(R"({"name": "Bridge", "active": false})");
    trap->_objShows.emplace_back(bridge);
    trap->_objHides.emplace_back(door);

    Make(R"({"name": "Ball", "layer": "Prop", "position": [0, 2], "components": [
        {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.2}]})");
    // The look the player reads: the red mark while unlit, the green light once flipped.
    auto lit = [&] {
        const Object* mark = sw->Find("Mark");
        const Object* light = sw->Find("Lit");
        EXPECT_TRUE(mark && light);
        EXPECT_NE(mark && mark->ActiveSelf(), light && light->ActiveSelf()) << "one look at a time";
        return light && light->ActiveSelf();
    };
    Advance(0.5f);
    EXPECT_FALSE(trap->IsSwitch) << "only projectiles flip it";
    EXPECT_FALSE(lit());

    Shoot({-3, 1}, {1, 0});
    ASSERT_TRUE(RunUntil([&] { return trap->IsSwitch; }, 1.0f));
    EXPECT_TRUE(bridge->ActiveSelf());
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_TRUE(lit()) << "a flipped switch shows it";

    door->SetActive(true);
    bridge->SetActive(false);
    Shoot({-3, 1}, {1, 0});
    Advance(1.0f);
    EXPECT_TRUE(door->ActiveSelf()) << "a second arrow changes nothing";
    EXPECT_FALSE(bridge->ActiveSelf());
}

// What a switch controls shows before it is shot: a wire from it to each object it shows or hides
// (hidden ones too) with a lamp there, red until the switch is hit and green after; the wire keeps
// to a target that moves, and none of it can be touched.
TEST_F(TrapsTest, ASwitchIsWiredToWhatItControlsInTheColourOfItsLook) {
    Object* sw = Spawn("Objects/Switch", {0, 1});
    auto* trap = sw->GetComponent<TrapSwitch>();
    auto* link = sw->GetComponent<SwitchLink>();
    ASSERT_NE(link, nullptr) << "every switch has its link";
    Object* door = Make(R"({"name": "Door", "position": [2, 3]})");
    Object* bridge = Make(R"({"name": "Bridge", "active": false, "position": [-2, -1.5]})");
    trap->_objShows.emplace_back(bridge);
    trap->_objHides.emplace_back(door);
    Advance(0.1f);
    ASSERT_EQ(link->Links().size(), 2u);
    auto endsAt = [&](Vec2 at, const engine::Color& colour) {
        for (const SwitchLink::Link& l : link->Links()) {
            if ((l.lamp->GetTransform().Position().XY() - at).Length() > 1e-4f) continue;
            EXPECT_TRUE(l.wire->GetObject().ActiveInHierarchy() && l.lamp->GetObject().ActiveInHierarchy());
            EXPECT_EQ(l.wire->PositionCount(), 2);
            EXPECT_LT((l.wire->GetPosition(0).XY() - Vec2{0, 1}).Length(), 1e-4f) << "from the switch";
            EXPECT_LT((l.wire->GetPosition(1).XY() - at).Length(), 1e-4f) << "to its target";
            EXPECT_EQ(l.lamp->fill, colour);
            EXPECT_EQ(l.wire->color.r, colour.r);
            return true;
        }
        return false;
    };
    EXPECT_TRUE(endsAt({-2, -1.5f}, link->offColor)) << "the hidden bridge it shows";
    EXPECT_TRUE(endsAt({2, 3}, link->offColor)) << "the door it hides";
    EXPECT_TRUE(sw->GetComponentsInChildren<physics::Collider2D>(true).size() == 1u) << "its own trigger only";

    door->GetTransform().SetPosition(Vec2{2.5f, 3});
    Shoot({-3, 1}, {1, 0});
    ASSERT_TRUE(RunUntil([&] { return trap->IsSwitch; }, 1.0f));
    Advance(0.05f);
    EXPECT_TRUE(endsAt({-2, -1.5f}, link->onColor)) << "lit once hit";
    EXPECT_TRUE(endsAt({2.5f, 3}, link->onColor)) << "the wire follows the door";

    Object* bare = Spawn("Objects/Switch", {3, 1});
    Advance(0.05f);
    EXPECT_TRUE(bare->GetComponent<SwitchLink>()->Links().empty()) << "a switch that controls nothing";
}

// pauseAnimTime 2: frozen at 2 seconds, or at once when the level is decided before that.
class MachineFreezeTest : public TrapsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MachineFreezeTest, TheMachineFreezesAfterItsTimeOrWhenTheLevelEnds) {
    const bool winFirst = GetParam();
    Object* machine = Spawn("Objects/Truckle", {0, 3});
    auto* anim = machine->GetComponent<anim::SkeletonAnimation>();
    const anim::Bone* wheel = anim->GetSkeleton()->FindBone("wheel");
    // Left alone, the checks fall at 1.9 and 2.05 seconds, on either side of the limit of 2. In
    // the other case the win comes at 1 second, well before it.
    Advance(winFirst ? 1.0f : 1.9f);
    EXPECT_EQ(anim->timeScale, 1.0f);
    if (winFirst) {
        Gc().DoWin();
        // Read with no frame in between: the win event itself stops the animation.
        EXPECT_EQ(anim->timeScale, 0.0f);
    } else {
        Advance(0.15f);
        EXPECT_EQ(anim->timeScale, 0.0f);
    }
    float pose = wheel->WorldRotationX();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(wheel->WorldRotationX(), pose) << "the animation stands still";

    // Counted while the machine is still alive, since the check is relative: destroying it must
    // remove exactly its own listener, whatever else is subscribed.
    size_t listeners = EventDispacher<>::ListenerCount(EventName::OnWinOrLose);
    scene->Destroy(machine);
    Advance(0.05f);
    EXPECT_EQ(EventDispacher<>::ListenerCount(EventName::OnWinOrLose), listeners - 1);
}

INSTANTIATE_TEST_SUITE_P(Truckle, MachineFreezeTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& p) {
    return std::string(p.param ? "WonAtOneSecond" : "LeftAlone");
});

}  // namespace
}  // namespace game::test
