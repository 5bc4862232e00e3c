// Falling stones, switches, and the animated machine that freezes when its time is up or the
// level ends; enemy colliders without their zombie link are left alone.
#include <gtest/gtest.h>

#include <string>

#include "actors/zombie_collision.h"
#include "core/event_dispacher.h"
#include "core/event_name.h"
#include "objects/trap_stone.h"
#include "objects/trap_switch.h"
#include "platform/anim/skeleton_animation.h"
#include "traps_fixture.h"

namespace game::test {
namespace {

using engine::Object;
using engine::Vec2;

class TrapsTest : public TrapsFixture {};

// The shipped zombie: the stone lands on its solid body (its hit box is a trigger).
TEST_F(TrapsTest, EachStoneLandingOnAZombieHitsItOnce) {
    Zombie* zombie = StandingZombie({0, 0}, 2);
    Object* first = Spawn("Objects/Stone", {0, 3});
    ASSERT_TRUE(RunUntil([&] { return zombie->TotalHit() > 0; }, 1.0f));
    EXPECT_EQ(zombie->TotalHit(), 1);
    EXPECT_EQ(ActiveNamed(&zombie->GetObject(), "FxHit").size(), 1u) << "the effect follows the body that was hit";
    Advance(0.5f);  // resting on it deals nothing more
    EXPECT_EQ(zombie->TotalHit(), 1);
    EXPECT_EQ(zombie->_hitPoint, 1);
    EXPECT_EQ(first->GetComponent<TrapStone>()->damages.size(), 1u);

    first->SetActive(false);
    Spawn("Objects/Stone", {0.2f, 4});
    ASSERT_TRUE(RunUntil([&] { return zombie->Died(); }, 1.5f));
    int ragdolls = 0;
    for (Object* o : level->Children()) ragdolls += o->Name() == "ZombieRagdoll";
    EXPECT_EQ(ragdolls, 1) << "a stone's kill leaves a ragdoll";
}

// The laser and the stone act only on enemy colliders that lead to a zombie.
class UnlinkedEnemyTest : public TrapsTest, public ::testing::WithParamInterface<const char*> {};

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

// pauseAnimTime 2: frozen at 2 seconds, or at once when the level is decided before that.
class MachineFreezeTest : public TrapsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MachineFreezeTest, TheMachineFreezesAfterItsTimeOrWhenTheLevelEnds) {
    const bool winFirst = GetParam();
    Object* machine = Spawn("Objects/Truckle", {0, 3});
    auto* anim = machine->GetComponent<anim::SkeletonAnimation>();
    const anim::Bone* wheel = anim->GetSkeleton()->FindBone("wheel");
    Advance(winFirst ? 1.0f : 1.9f);
    EXPECT_EQ(anim->timeScale, 1.0f);
    if (winFirst) {
        Gc().DoWin();
        EXPECT_EQ(anim->timeScale, 0.0f);
    } else {
        Advance(0.15f);
        EXPECT_EQ(anim->timeScale, 0.0f);
    }
    float pose = wheel->WorldRotationX();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(wheel->WorldRotationX(), pose) << "the animation stands still";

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
