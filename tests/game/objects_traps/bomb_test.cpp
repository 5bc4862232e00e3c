// Bombs, their explosions and boxes: what sets a bomb off, the one hit an explosion deals each
// zombie, the delayed push of the bodies around it, chain reactions and boxes breaking.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actors/charactor_collision.h"
#include "actors/girl.h"
#include "objects/boom_collision.h"
#include "objects/box.h"
#include "objects/trap_boom.h"
#include "platform/anim/skeleton_animation.h"
#include "traps_fixture.h"

namespace game::test {
namespace {

using engine::Object;
using engine::Vec2;

class BombTest : public TrapsFixture {
protected:
    // A bomb from its template resting at `at`; its explosion is the inactive child "Explosion".
    Object* PlaceBomb(Vec2 at) {
        Object* bomb = Spawn("Objects/Bomb", at);
        explosion = bomb ? bomb->Find("Explosion") : nullptr;
        blast = explosion ? explosion->GetComponent<BoomCollision>() : nullptr;
        return bomb;
    }
    // The push the explosion gives a 1 kg body at distance r, as a speed after its one step.
    float PushSpeed(float r) const { return blast->_force / r * Clock().fixedDeltaTime; }
    const engine::Clock& Clock() const { return scene->GetClock(); }

    Object* explosion = nullptr;
    BoomCollision* blast = nullptr;
};

enum class Toucher { FlyingArrow, StuckArrow, ThrownBone, Zombie, Hostage, ArcherHitBox, Box, PlainBody };

struct SetOffCase {
    Toucher toucher;
    bool setsOff;
    const char* name;
};

class BombSetOffTest : public BombTest, public ::testing::WithParamInterface<SetOffCase> {};

TEST_P(BombSetOffTest, OnlyTheListedTouchersSetItOff) {
    const SetOffCase& c = GetParam();
    Object* bomb = PlaceBomb({0, 0.35f});
    ASSERT_NE(blast, nullptr);
    switch (c.toucher) {
        case Toucher::FlyingArrow:
            ASSERT_NE(Shoot({-3, 0.35f}, {1, 0}), nullptr);
            break;
        case Toucher::StuckArrow:
            Shoot({-3, 0.35f}, {1, 0})->IsStick = true;
            break;
        case Toucher::ThrownBone: {
            Object* bone = Spawn("Actors/Bone", {0, 1.5f});
            bone->GetComponent<Bullet>()->StartMove({0, 0});  // it drops through the bomb
            break;
        }
        case Toucher::Zombie:
            ASSERT_NE(StandingZombie({0.3f, 0}, 1), nullptr);
            break;
        case Toucher::Hostage:
            Spawn("Actors/Girl", {0.3f, 0});
            break;
        case Toucher::ArcherHitBox:
            Make(R"({"name": "HitBox", "layer": "Player", "position": [0.3, 0], "components": [
                {"type": "Rigidbody2D", "bodyType": 1, "useFullKinematicContacts": true},
                {"type": "BoxCollider2D", "size": [0.6, 1.5], "offset": [0, 0.75]},
                {"type": "CharactorCollision", "_hitRagdoll": "Actors/ArcherRagdoll"}]})");
            break;
        case Toucher::Box:
            Spawn("Objects/Box", {0, 2});
            break;
        case Toucher::PlainBody:
            Make(R"({"name": "Ball", "layer": "Prop", "position": [0, 2], "components": [
                {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.2}]})");
            break;
    }
    bool exploded = RunUntil([&] { return !bomb->ActiveSelf(); }, 1.0f);
    EXPECT_EQ(exploded, c.setsOff);
    if (!c.setsOff) {
        EXPECT_FALSE(explosion->ActiveInHierarchy());
        return;
    }
    // The blast outlives the bomb under the level, where the bomb was, for half a second.
    EXPECT_TRUE(explosion->ActiveSelf());
    EXPECT_EQ(explosion->Parent(), level);
    EXPECT_NEAR(explosion->GetTransform().Position().y, 0.35f, 1e-4);
    auto* anim = explosion->GetComponent<anim::SkeletonAnimation>();
    ASSERT_NE(anim->State()->GetCurrent(0), nullptr);
    EXPECT_EQ(anim->State()->GetCurrent(0)->GetAnimation().Name(), "explode");
    Advance(0.45f);
    EXPECT_TRUE(explosion->ActiveSelf());
    Advance(0.1f);
    EXPECT_FALSE(explosion->ActiveSelf());
    EXPECT_FALSE(explosion->DestroyRequested()) << "deactivated, not destroyed";
}

INSTANTIATE_TEST_SUITE_P(Touchers, BombSetOffTest,
                         ::testing::Values(SetOffCase{Toucher::FlyingArrow, true, "FlyingArrow"},
                                           SetOffCase{Toucher::StuckArrow, false, "StuckArrow"},
                                           SetOffCase{Toucher::ThrownBone, false, "ThrownBone"},
                                           SetOffCase{Toucher::Zombie, true, "Zombie"},
                                           SetOffCase{Toucher::Hostage, true, "Hostage"},
                                           SetOffCase{Toucher::ArcherHitBox, true, "ArcherHitBox"},
                                           SetOffCase{Toucher::Box, true, "Box"},
                                           SetOffCase{Toucher::PlainBody, false, "PlainBody"}),
                         [](const ::testing::TestParamInfo<SetOffCase>& p) { return std::string(p.param.name); });

// A zombie in the blast takes one hit; only a kill sets off the push, a tenth of a second later,
// of strength force / distance, directed away from the blast's centre.
class BombZombieTest : public BombTest, public ::testing::WithParamInterface<int> {};

TEST_P(BombZombieTest, AnArrowIntoABombHitsTheZombieOnceAndAKillPushesTheBodiesAround) {
    const int hitPoint = GetParam();
    PlaceBomb({0, 0.35f});
    Zombie* zombie = StandingZombie({0.8f, 0}, hitPoint);
    physics::Rigidbody2D* probe = Probe({-2, 0.35f});
    Shoot({0, 4}, {0, -1});  // on through the bomb into the ground, missing the zombie
    ASSERT_TRUE(RunUntil([&] { return explosion->ActiveSelf(); }, 1.0f));
    ASSERT_TRUE(RunUntil([&] { return zombie->TotalHit() > 0; }, 0.1f));
    double hitAt = Now();
    EXPECT_EQ(zombie->Died(), hitPoint == 1);
    EXPECT_EQ(blast->damages.size(), 1u);
    if (hitPoint > 1) {
        Advance(0.5f);
        EXPECT_EQ(zombie->TotalHit(), 1) << "one hit per explosion, however long it stands in it";
        EXPECT_FALSE(blast->IsExplore());
        EXPECT_FLOAT_EQ(probe->Velocity().x, 0);
        return;
    }
    EXPECT_TRUE(blast->IsExplore());
    ASSERT_TRUE(RunUntil([&] { return probe->Velocity().x != 0; }, 0.5f));
    EXPECT_NEAR(Now() - hitAt, 0.1, 0.04);
    EXPECT_LT(probe->Velocity().x, 0) << "away from the blast";
    EXPECT_NEAR(probe->Velocity().x, -PushSpeed(2.0f), 0.05f * PushSpeed(2.0f));
    EXPECT_NEAR(probe->Velocity().y, 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(HitPoints, BombZombieTest, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param) + "Hp"; });

TEST_F(BombTest, TwoZombiesKilledByOneExplosionPushOnce) {
    PlaceBomb({0, 0.35f});
    Zombie* a = StandingZombie({0.8f, 0}, 1);
    Zombie* b = StandingZombie({-0.8f, 0}, 1);
    physics::Rigidbody2D* probe = Probe({0, 2.35f});
    Shoot({0, 4}, {0, -1});
    ASSERT_TRUE(RunUntil([&] { return a->Died() && b->Died(); }, 1.0f));
    Advance(0.3f);
    EXPECT_NEAR(probe->Velocity().y, PushSpeed(2.0f), 0.05f * PushSpeed(2.0f)) << "pushed once, not twice";
}

TEST_F(BombTest, AZombieLeavingAndReEnteringTheBlastIsNotHitAgain) {
    PlaceBomb({0, 0.35f});
    Zombie* zombie = StandingZombie({0.8f, 0}, 3);
    Shoot({0, 4}, {0, -1});
    ASSERT_TRUE(RunUntil([&] { return zombie->TotalHit() == 1; }, 1.0f));
    zombie->GetTransform().SetPosition({6, 0});
    Advance(0.1f);
    zombie->GetTransform().SetPosition({0.8f, 0});
    Advance(0.2f);
    EXPECT_EQ(zombie->TotalHit(), 1);
    EXPECT_EQ(zombie->_hitPoint, 2);
}

// The first bomb's kill pushes a box along the ground into a second bomb, which goes off too.
TEST_F(BombTest, APushedBoxSetsOffTheNextBomb) {
    Object* first = PlaceBomb({0, 0.35f});
    blast->_force = 1500;
    Object* second = Spawn("Objects/Bomb", {3.5f, 0.35f});
    Object* secondBlast = second->Find("Explosion");
    Spawn("Objects/Box", {2.4f, 0.4f});
    Zombie* zombie = StandingZombie({0.8f, 0}, 1);
    Advance(1.0f);  // the box settles on the ground and falls asleep
    Shoot({0, 4}, {0, -1});
    ASSERT_TRUE(RunUntil([&] { return !first->ActiveSelf(); }, 1.0f));
    EXPECT_TRUE(second->ActiveSelf());
    Advance(0.05f);
    EXPECT_TRUE(zombie->Died()) << "killed by the blast, not the arrow";
    ASSERT_TRUE(RunUntil([&] { return !second->ActiveSelf(); }, 1.5f)) << "the box reached the second bomb";
    EXPECT_TRUE(secondBlast->ActiveSelf());
    EXPECT_EQ(secondBlast->Parent(), level);
}

// A box in the blast breaks where it stands, plays its break for half a second and sets off the
// push even though nothing was killed.
TEST_F(BombTest, AnExplosionReachingABoxBreaksItAndPushes) {
    PlaceBomb({0, 0.35f});
    Object* boxProp = Spawn("Objects/Box", {-1, 0});
    Object* box = boxProp->Find("Box");
    Object* broken = boxProp->Find("BoxBreak");
    box->GetTransform().SetPosition({1.0f, 0.4f});  // rolled next to the bomb since the level began
    physics::Rigidbody2D* probe = Probe({0, 2.35f});
    Advance(1.0f);  // asleep by now: the blast appearing beside it must still be felt
    Shoot({0, 4}, {0, -1});
    ASSERT_TRUE(RunUntil([&] { return !box->ActiveSelf(); }, 1.0f));
    EXPECT_TRUE(blast->IsExplore());
    EXPECT_TRUE(broken->ActiveSelf());
    EXPECT_NEAR(broken->GetTransform().Position().x, box->GetTransform().Position().x, 1e-4);
    EXPECT_EQ(broken->GetComponent<anim::SkeletonAnimation>()->State()->GetCurrent(0)->GetAnimation().Name(), "break");
    Advance(0.3f);
    EXPECT_GT(probe->Velocity().y, 0);
    Advance(0.25f);
    EXPECT_FALSE(broken->ActiveSelf());
}

}  // namespace
}  // namespace game::test
