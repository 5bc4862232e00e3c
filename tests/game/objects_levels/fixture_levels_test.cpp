// One small level per trap and prop, played headless through the real level path: each shows its
// mechanic working with the shipped templates, as a level designer would build it.
#include "fixture_levels.h"

#include <gtest/gtest.h>

#include "actors/zombie.h"
#include "core/main_level.h"
#include "objects/laser_hit_obj.h"
#include "objects/object_pool_manager.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/rigidbody2d.h"
#include "testkit/pool_probe.h"

namespace game::test {
namespace {

using engine::Object;

class FixtureLevelsTest : public FixtureLevels {
protected:
    Zombie* ZombieNamed(const std::string& name) {
        Object* o = Find(name);
        return o ? o->GetComponent<Zombie>() : nullptr;
    }
    // Objects of that name directly in the level (ragdolls and pieces are put there).
    int Count(const std::string& name) {
        int n = 0;
        for (Object* o : Gc().currentLevelObject->Children()) n += o->Name() == name;
        return n;
    }
    int Ragdolls() {
        int n = 0;
        for (Object* o : Gc().currentLevelObject->Children()) n += o->Name() == "ZombieRagdoll";
        return n;
    }
};

// One arrow into the bomb: both zombies die in the blast, the push shoves the box along the
// floor, the level is won, and every hit effect the blast put on them goes back to the pool.
TEST_F(FixtureLevelsTest, ABombKillsTwoZombiesAndPushesABox) {
    Play("traps_bomb");
    Zombie* left = ZombieNamed("ZombieLeft");
    Zombie* right = ZombieNamed("ZombieRight");
    Object* box = Find("Crate/Box");
    ASSERT_TRUE(left && right && box);
    Advance(0.3f);
    float boxAt = box->GetTransform().Position().x;
    ShootAt({0.3f, -5.65f});
    ASSERT_TRUE(RunUntil([&] { return left->Died() && right->Died(); }, 2.0f));
    EXPECT_EQ(left->TotalHit(), 1) << "the blast, not the arrow";
    EXPECT_EQ(Ragdolls(), 2);
    EXPECT_TRUE(RunUntil([&] { return Lvl().IsWin(); }, 1.5f));
    EXPECT_GT(box->GetTransform().Position().x, boxAt + 0.5f) << "pushed away from the blast";
    EXPECT_TRUE(box->ActiveSelf()) << "outside the blast itself: pushed, not broken";
    EXPECT_EQ(OutOfPool("Objects/FxHit").size(), 0u) << "no copy left under the switched-off explosion";
}

// The arrow flips the switch: the laser in the walking zombie's way comes on, the other goes
// off; the zombie walks in and dies without a ragdoll, with the electric spark and sound.
TEST_F(FixtureLevelsTest, ASwitchTurnsTheLasers) {
    Play("traps_switch_laser");
    Object* on = Find("LaserOn");
    Object* off = Find("LaserOff");
    Zombie* walker = ZombieNamed("Walker");
    ASSERT_TRUE(on && off && walker);
    EXPECT_FALSE(on->ActiveSelf());
    Advance(0.3f);
    ShootAt({2.8f, 2.0f});
    ASSERT_TRUE(RunUntil([&] { return on->ActiveSelf(); }, 2.0f));
    EXPECT_FALSE(off->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return walker->Died(); }, 6.0f));
    EXPECT_EQ(Ragdolls(), 0) << "a laser leaves no ragdoll";
    EXPECT_EQ(Played("Sounds/electric_zombie"), 1);
    EXPECT_EQ(Played("Sounds/arrow_hit"), 0);
    ASSERT_EQ(OutOfPool("Objects/LaserHitCharactor").size(), 1u);
    Advance(0.9f);
    EXPECT_EQ(OutOfPool("Objects/LaserHitCharactor").size(), 1u) << "the spark lives a second";
    EXPECT_EQ(OutOfPool("Objects/FxHit").size(), 0u) << "the hit effect on the killed zombie came back";
    Advance(0.15f);
    EXPECT_EQ(OutOfPool("Objects/LaserHitCharactor").size(), 0u);
}

TEST_F(FixtureLevelsTest, ACutChainDropsTheStoneOnTheZombie) {
    Play("traps_chain_stone");
    Zombie* zombie = ZombieNamed("Zombie");
    ASSERT_NE(zombie, nullptr);
    Advance(0.3f);
    ShootAt({1.5f, -0.5f});
    ASSERT_TRUE(RunUntil([&] { return zombie->Died(); }, 3.0f)) << "the stone landed on it";
    EXPECT_EQ(Played("Sounds/shoot_to_chain"), 1);
    EXPECT_EQ(Ragdolls(), 1) << "a stone's kill leaves a ragdoll";
    EXPECT_TRUE(RunUntil([&] { return Lvl().IsWin(); }, 1.5f));
}

// Nobody shoots: the belt carries the standing zombie to its end, into the spikes.
TEST_F(FixtureLevelsTest, ABeltCarriesAZombieIntoSpikes) {
    Play("traps_belt_spikes");
    Zombie* zombie = ZombieNamed("Zombie");
    ASSERT_NE(zombie, nullptr);
    float startX = zombie->GetTransform().Position().x;
    float startY = zombie->GetTransform().Position().y;
    Advance(0.5f);
    EXPECT_NEAR(zombie->GetTransform().Position().x - startX, 2 * 0.5f, 0.1f) << "at the belt's speed";
    EXPECT_NEAR(zombie->GetTransform().Position().y, startY, 1e-3) << "standing on the belt";
    ASSERT_TRUE(RunUntil([&] { return zombie->Died(); }, 3.0f));
    EXPECT_GT(zombie->GetTransform().Position().x, 1.5f) << "died at the spikes, not on the way";
    EXPECT_EQ(Ragdolls(), 1);
}

// The zombie standing on the shuttle rides it to both ends and back, staying on top.
TEST_F(FixtureLevelsTest, AShuttleCarriesAZombie) {
    Play("traps_shuttle");
    Zombie* zombie = ZombieNamed("Zombie");
    Object* platform = Find("Shuttle/Platform");
    ASSERT_TRUE(zombie && platform);
    float offset = zombie->GetTransform().Position().x - platform->GetTransform().Position().x;
    float minX = 1e9f, maxX = -1e9f;
    for (int i = 0; i < 360; ++i) {
        Frame();
        const engine::Vec3 z = zombie->GetTransform().Position();
        const engine::Vec3 p = platform->GetTransform().Position();
        ASSERT_NEAR(z.x - p.x, offset, 0.02f) << "frame " << i;
        ASSERT_NEAR(z.y, p.y + 0.15f, 0.02f) << "frame " << i;
        minX = std::min(minX, z.x);
        maxX = std::max(maxX, z.x);
    }
    EXPECT_GT(maxX - minX, 3.5f) << "from end to end";
    EXPECT_FALSE(zombie->Died());
}

TEST_F(FixtureLevelsTest, ABoxBreaksInABlast) {
    Play("traps_box_blast");
    Object* box = Find("Crate/Box");
    Object* broken = Find("Crate/BoxBreak");
    ASSERT_TRUE(box && broken);
    Advance(0.3f);
    ShootAt({0.3f, -5.65f});
    ASSERT_TRUE(RunUntil([&] { return !box->ActiveSelf(); }, 2.0f));
    EXPECT_TRUE(broken->ActiveSelf());
    auto* anim = broken->GetComponent<anim::SkeletonAnimation>();
    ASSERT_NE(anim->State()->GetCurrent(0), nullptr);
    EXPECT_EQ(anim->State()->GetCurrent(0)->GetAnimation().Name(), "break");
    EXPECT_TRUE(ZombieNamed("Zombie")->Died());
    Advance(0.55f);
    EXPECT_FALSE(broken->ActiveSelf());
}

// The axe swings down from high on the left into the archer: he dies and the level is lost.
TEST_F(FixtureLevelsTest, AnAxeSwingsIntoTheArcher) {
    Play("traps_axe");
    Object* hitBox = Find("Archer/HitBox");
    ASSERT_NE(hitBox, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Lvl().IsLose(); }, 2.0f));
    EXPECT_FALSE(hitBox->ActiveSelf());
    int ragdolls = 0;
    for (Object* o : Gc().currentLevelObject->Children()) ragdolls += o->Name() == "ArcherRagdoll";
    EXPECT_EQ(ragdolls, 1);
}

// Every fixture in the folder is played here and described in the folder's README.
TEST_F(FixtureLevelsTest, EveryFixtureIsPlayedAndListed) {
    namespace fs = std::filesystem;
    const std::string readme = testkit::ReadBytes(fs::path(DD_FIXTURES_DIR) / "levels" / "README.md");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(DD_FIXTURES_DIR) / "levels")) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string name = entry.path().stem().string();
        EXPECT_NE(LevelOf(name), 0) << name << " is played by no test";
        EXPECT_NE(readme.find("| " + std::to_string(LevelOf(name)) + " | `" + name + ".json` |"), std::string::npos)
            << name << " is not in the README's table";
    }
    EXPECT_EQ(files, static_cast<int>(std::size(Fixtures)));
}

// The walking zombie reaches the archer: he falls as his ragdoll where he stood, and the level is
// lost without a shot.
TEST_F(FixtureLevelsTest, AZombieReachesTheArcher) {
    Play("actors_archer");
    Object* hitBox = Find("Archer/HitBox");
    ASSERT_NE(hitBox, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Lvl().IsLose(); }, 6.0f));
    EXPECT_FALSE(hitBox->ActiveSelf());
    EXPECT_EQ(Count("ArcherRagdoll"), 1);
    EXPECT_FALSE(Lvl().IsWin());
}

// The boss takes its two hits: the first leaves it standing, the second lays it down as the
// boss-sized ragdoll and wins the level.
TEST_F(FixtureLevelsTest, TheBossFallsToItsSecondArrow) {
    Play("actors_boss");
    Zombie* boss = ZombieNamed("Boss");
    ASSERT_NE(boss, nullptr);
    Advance(0.3f);
    ShootAt({2.6f, -2.0f});
    ASSERT_TRUE(RunUntil([&] { return boss->TotalHit() == 1; }, 2.0f));
    EXPECT_FALSE(boss->Died());
    Advance(0.5f);
    ShootAt({2.6f, -2.0f});
    ASSERT_TRUE(RunUntil([&] { return boss->Died(); }, 2.0f));
    EXPECT_EQ(Count("ZombieBossRagdoll"), 1);
    EXPECT_EQ(Count("ZombieRagdoll"), 0);
    EXPECT_TRUE(RunUntil([&] { return Lvl().IsWin(); }, 2.0f));
}

// An arrow to the head of a three-hit zombie knocks the head off as a piece of its own, and the
// zombie stands on without it.
TEST_F(FixtureLevelsTest, AnArrowKnocksTheHeadOff) {
    Play("actors_head");
    Zombie* zombie = ZombieNamed("Zombie");
    ASSERT_NE(zombie, nullptr);
    Advance(0.3f);
    ShootAt({2.5f, -1.4f});
    ASSERT_TRUE(RunUntil([&] { return zombie->TotalHit() == 1; }, 2.0f));
    EXPECT_FALSE(zombie->Died());
    EXPECT_EQ(Count("ZombiePieceHead"), 1);
    EXPECT_FALSE(Lvl().IsWin());
}

}  // namespace
}  // namespace game::test
