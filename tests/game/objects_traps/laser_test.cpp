// Lasers: projectiles are destroyed with a spark along their flight, zombies take one hit each
// without a ragdoll and show the electric effect (the boss's clings to it), and the spark effect
// goes back to its pool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actors/zombie_collision.h"
#include "objects/fx_hit.h"
#include "objects/laser_hit_obj.h"
#include "objects/trap_laser.h"
#include "platform/anim/skeleton_animation.h"
#include "traps_fixture.h"

namespace game::test {
namespace {

using engine::Object;
using engine::Vec2;

class LaserTest : public TrapsFixture {};

TEST_F(LaserTest, AnArrowThroughTheLaserIsGoneWithASparkAlongItsFlight) {
    Object* laser = Spawn("Objects/Laser", {0, 2});
    Bullet* arrow = Shoot({-2, 0.5f}, {1, 1});
    ASSERT_NE(arrow, nullptr);
    engine::Ref<Object> arrowObj = &arrow->GetObject();
    size_t before = OutOfPool("Objects/LaserHitArrow").size();
    ASSERT_TRUE(RunUntil([&] { return !arrowObj; }, 1.0f));
    auto sparks = OutOfPool("Objects/LaserHitArrow");
    ASSERT_EQ(sparks.size(), before + 1);
    const engine::Transform& spark = sparks.back()->GetTransform();
    EXPECT_NEAR(spark.Rotation(), 45, 1e-3) << "turned like the arrow";
    EXPECT_NEAR(spark.Position().x, -0.2f, 0.3f) << "where the arrow met the beam";
    EXPECT_NEAR(spark.Position().x - spark.Position().y, -2.5f, 1e-3) << "on the arrow's line";
    EXPECT_TRUE(laser->ActiveSelf());
    EXPECT_TRUE(laser->GetComponent<TrapLaser>()->damages.empty());
    EXPECT_EQ(Played("Sounds/electric_arrow"), 1) << "the laser's own sound, not the arrow's";
    EXPECT_EQ(Played("Sounds/arrow_hit"), 0);
}

struct LaserZombieCase {
    const char* path;
    int hitPoint;
    const char* effect;
    bool clings;  // the effect is made a child of the zombie
};

class LaserZombieTest : public LaserTest, public ::testing::WithParamInterface<LaserZombieCase> {};

// One hit per zombie and laser, never a ragdoll, however often it walks in.
TEST_P(LaserZombieTest, AZombieWalkingInTakesOneHitWithTheElectricEffect) {
    const LaserZombieCase& c = GetParam();
    Spawn("Objects/Laser", {0, 2});
    Zombie* zombie = StandingZombie({4, 0}, c.hitPoint, c.path);
    ASSERT_NE(zombie, nullptr);
    zombie->GetTransform().SetLocalScale({-1, 1, 1});  // facing left
    Object* hitBox = zombie->GetObject().Find("HitBox");
    hitBox->GetTransform().SetLocalScale({1.25f, 1, 1});
    Advance(0.1f);
    zombie->GetTransform().SetPosition({0.2f, 0});
    ASSERT_TRUE(RunUntil([&] { return zombie->TotalHit() > 0; }, 0.2f));
    EXPECT_EQ(zombie->_hitPoint, c.hitPoint - 1);
    EXPECT_EQ(zombie->Died(), c.hitPoint == 1);
    for (Object* o : level->Children()) EXPECT_EQ(o->Name().find("Ragdoll"), std::string::npos) << o->Name();

    EXPECT_EQ(Played("Sounds/electric_zombie"), 1);
    auto effects = OutOfPool(c.effect);
    ASSERT_EQ(effects.size(), 1u);
    engine::Transform& fx = effects[0]->GetTransform();
    if (c.clings && zombie->Died()) {
        // Switched off with the boss, it would never show nor return: it stays where the boss was.
        EXPECT_NE(effects[0]->Parent(), &zombie->GetObject());
        EXPECT_TRUE(effects[0]->ActiveInHierarchy());
        EXPECT_NEAR(fx.Position().x, hitBox->GetTransform().Position().x, 1e-4);
        EXPECT_FLOAT_EQ(fx.LocalScale().x, 1.25f);
    } else if (c.clings) {
        EXPECT_EQ(effects[0]->Parent(), &zombie->GetObject());
        EXPECT_EQ(fx.LocalPosition(), (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(fx.LocalScale(), (engine::Vec3{1.25f, 1, 1})) << "the hit collider's scale magnitude";
    } else {
        EXPECT_NE(effects[0]->Parent(), &zombie->GetObject());
        EXPECT_NEAR(fx.Position().x, hitBox->GetTransform().Position().x, 1e-4);
        EXPECT_NEAR(fx.Position().y, hitBox->GetTransform().Position().y, 1e-4);
        EXPECT_EQ(fx.LocalScale(), hitBox->GetTransform().LocalScale());
    }

    if (zombie->Died()) return;
    zombie->GetTransform().SetPosition({4, 0});
    Advance(0.1f);
    zombie->GetTransform().SetPosition({0.2f, 0});
    Advance(0.2f);
    EXPECT_EQ(zombie->TotalHit(), 1) << "the same laser never hits it again";
}

INSTANTIATE_TEST_SUITE_P(Zombies, LaserZombieTest,
                         ::testing::Values(LaserZombieCase{"Actors/Zombie", 2, "Objects/LaserHitCharactor", false},
                                           LaserZombieCase{"Actors/Zombie", 1, "Objects/LaserHitCharactor", false},
                                           LaserZombieCase{"Actors/ZombieBoss", 5, "Objects/LaserHitBoss", true},
                                           LaserZombieCase{"Actors/ZombieBoss", 1, "Objects/LaserHitBoss", true}),
                         [](const ::testing::TestParamInfo<LaserZombieCase>& p) {
                             std::string path = p.param.path;
                             return path.substr(path.find('/') + 1) + "With" + std::to_string(p.param.hitPoint) + "Hp";
                         });

class LaserEffectTest : public LaserTest, public ::testing::WithParamInterface<const char*> {};

// Each laser effect is a LaserHitObj with its own animation, played once: out for a second, then
// back in the pool (the generic hit effect's half second is not theirs).
TEST_P(LaserEffectTest, PlaysItsAnimationOnceAndReturnsAfterASecond) {
    // The start-up's own lines (the menu asks for its promotion panel at 0.5 s) are not the effect's.
    Advance(0.6f);
    log.Clear();
    Pool* pool = ObjectPoolManager::instance->GetPool("FxHit");
    Object* spark = pool->Spawn(engine::ObjectTemplate(GetParam()), {0, 0, 0}, 0);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetComponent<FXHit>(), nullptr);
    auto* effect = spark->GetComponent<LaserHitObj>();
    ASSERT_NE(effect, nullptr);
    auto* anim = effect->_skeleton.Get();
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(anim->State()->GetCurrent(0), nullptr);
    EXPECT_EQ(anim->State()->GetCurrent(0)->GetAnimation().Name(), effect->_anim);
    EXPECT_FALSE(anim->State()->GetCurrent(0)->Loop());
    EXPECT_NEAR(anim->State()->GetCurrent(0)->GetAnimation().Duration(), LaserHitObj::ReturnDelay, 1e-4);
    Advance(0.95f);
    EXPECT_TRUE(spark->ActiveSelf());
    Advance(0.1f);
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_TRUE(OutOfPool(GetParam()).empty()) << "taken back, not lost";
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Templates, LaserEffectTest,
                         ::testing::Values("Objects/LaserHitArrow", "Objects/LaserHitCharactor",
                                           "Objects/LaserHitBoss"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param + 8); });

}  // namespace
}  // namespace game::test
