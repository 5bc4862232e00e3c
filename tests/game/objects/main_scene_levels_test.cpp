// The shipped data of the level objects: the main scene's pool and win effect, and the first two
// levels built from the actor templates.

#include "actors/zombie.h"
#include "core/charactor.h"
#include "core/main_level.h"
#include "objects/effect_complete.h"
#include "objects/object_pool_manager.h"
#include "platform/physics/physics_world.h"
#include "testkit/game_fixture.h"

namespace game::test {
namespace {

// Adds a filter for error lines to the booted game, so that a fault in the shipped templates or
// levels that is only logged can still fail a test.
class ShippedDataTest : public GameFixture {
protected:
    // rfind(tag, 0) == 0 matches only at the start of a line, so a tag inside a message does not
    // count. No tag is the beginning of another, so a line is listed at most once.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            for (const char* tag : {"TEMPLATE:", "RESOURCES:", "ANIM:", "SCENE:", "POOL:", "PHYSICS:", "Gameobject "})
                if (line.rfind(tag, 0) == 0) out.push_back(line);
        return out;
    }
};

TEST_F(ShippedDataTest, TheFxHitPoolHoldsEveryTemplateTheManagerHandsOut) {
    Boot();
    ObjectPoolManager* manager = ObjectPoolManager::instance;
    ASSERT_NE(manager, nullptr);
    Pool* pool = manager->GetPool(ObjectPoolManager::fxHitPool);
    ASSERT_NE(pool, nullptr);
    // Spawn gives null for a template that the pool has no entry for, so a template field of the
    // manager whose entry is missing from the scene's pool data fails here.
    for (const engine::ObjectTemplate* t :
         {&manager->fxHitTemplate, &manager->laserHitArrow, &manager->laserHitCharactor, &manager->laserHitBoss}) {
        SCOPED_TRACE(t->Path());
        engine::Object* fx = pool->Spawn(*t, {1, 1, 0}, 0);
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->Name(), t->Name());
        EXPECT_FALSE(fx->GetComponentsInChildren<render::ParticleSystem>().empty());
    }
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(ShippedDataTest, TheWinEffectPlaysItsParticles) {
    Boot();
    EffectComplete* effect = Gc().effectComplete.Get();
    ASSERT_NE(effect, nullptr);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(effect->listParticles.empty());
    effect->PlayEffect();
    for (auto& p : effect->listParticles) {
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->IsPlaying());
        EXPECT_FALSE(p->Particles().empty());
    }
}

TEST_F(ShippedDataTest, TheFirstTwoLevelsLoadCleanlyWithTheirZombiesListed) {
    Boot();
    for (auto [n, zombies] : {std::pair{1, 1u}, std::pair{2, 2u}}) {
        SCOPED_TRACE(n);
        // Drops the lines of Boot() and of the level before, so that an error is charged to the
        // level being loaded.
        log.Clear();
        Gc().LoadLevel(n);
        Advance(0.5f);
        for (const auto& line : ErrorLines()) ADD_FAILURE() << line;
        MainLevel* level = Gc().CurrentMainLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->charactor);
        // An assert, not an expect: the number of zombies has to be right before the loop over
        // them means anything.
        ASSERT_EQ(level->zombies.size(), zombies);
        for (auto& z : level->zombies) {
            ASSERT_TRUE(z);
            EXPECT_TRUE(z->GetObject().ActiveInHierarchy());
        }
        EXPECT_FALSE(level->IsWin() || level->IsLose()) << "nothing decides a level in its first half second";
    }
}

TEST_F(ShippedDataTest, WaitingDecidesNothingOnLevelOneAndLosesLevelTwoInTime) {
    Boot();
    Gc().LoadLevel(1);
    Advance(4.0f);
    ASSERT_NE(Gc().CurrentMainLevel(), nullptr);
    EXPECT_FALSE(Gc().CurrentMainLevel()->IsWin() || Gc().CurrentMainLevel()->IsLose());

    Gc().LoadLevel(2);
    Advance(5.0f);
    // The level is asked for again after each load and wait instead of being kept in a variable,
    // since loading replaces the current level.
    ASSERT_NE(Gc().CurrentMainLevel(), nullptr);
    EXPECT_FALSE(Gc().CurrentMainLevel()->IsLose()) << "the walker needs a while to reach the hostage";
    // Together with the 5 s before, this places the loss between 5 and 15 s. The log is read
    // instead of IsLose() because a restarted level no longer shows the result, and the count is a
    // minimum because the level can be lost again in the time left.
    Advance(10.0f);
    // The loss is reported; the lose pop-up has since restarted the level.
    EXPECT_GE(log.Count("Fail 02"), 1);
    EXPECT_EQ(log.Count("Complete 02"), 0);
}

}  // namespace
}  // namespace game::test
