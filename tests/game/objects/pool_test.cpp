/*
 * Checks how a pool hands out copies of a template and takes them back. MakeFxHitPool builds a
 * manager with a filled pool below it, and the tests then follow copies between the entry's
 * inactive and active lists: Spawn and SpawnLocal move a copy to active, DeSpawn and DeActiveAll
 * move it back, switch it off and hang it under the pool's object again. The manager has to exist
 * before a pool does, since a pool registers there by name and stays empty if it cannot. Error
 * cases are recognised by the lines they write to the captured log.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "objects/object_pool_manager.h"
#include "objects_fixture.h"
#include "platform/engine/json.h"

namespace game::test {
namespace {

// Has the same path as the template in the fixture's pool data, which is how Spawn finds the
// entry; a template with another path is refused.
const engine::ObjectTemplate FxHitTemplate("Objects/FxHit");

class PoolTest : public ObjectsFixture {};

TEST_F(PoolTest, FillsEachEntryWithInactiveCopiesNamedLikeTheTemplate) {
    Pool* pool = MakeFxHitPool(3);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(ObjectPoolManager::instance->GetPool("FxHit"), pool);
    ASSERT_EQ(poolObject->ChildCount(), 3u);
    for (engine::Object* copy : poolObject->Children()) {
        EXPECT_EQ(copy->Name(), "FxHit");
        EXPECT_FALSE(copy->ActiveSelf());
    }
    EXPECT_EQ(Entry(*pool).inactive.size(), 3u);
    EXPECT_TRUE(Entry(*pool).active.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PoolTest, GrowsWhenNoCopyIsReady) {
    Pool* pool = MakeFxHitPool(3);
    ASSERT_NE(pool, nullptr);
    // Taken before the first spawn, so that a copy created later can be told from those the pool
    // was filled with.
    std::vector<engine::Object*> firstThree = poolObject->Children();
    engine::Object* fourth = nullptr;
    // Three spawns use up the ready copies; the fourth, with i = 3, has to create one and puts it
    // at (3, 1, 0).
    for (int i = 0; i < 4; ++i) fourth = pool->Spawn(FxHitTemplate, {float(i), 1, 0}, 30);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(std::find(firstThree.begin(), firstThree.end(), fourth), firstThree.end()) << "a new copy";
    EXPECT_EQ(fourth->Name(), "FxHit");
    EXPECT_EQ(fourth->Parent(), poolObject);
    EXPECT_TRUE(fourth->ActiveSelf());
    EXPECT_EQ(fourth->GetTransform().Position(), engine::Vec3(3, 1, 0));
    EXPECT_FLOAT_EQ(fourth->GetTransform().Rotation(), 30);
    EXPECT_EQ(Entry(*pool).active.size(), 4u);
    EXPECT_TRUE(Entry(*pool).inactive.empty());
}

TEST_F(PoolTest, ReturnedCopiesAreReusedOldestFirstAtTheNewPlace) {
    Pool* pool = MakeFxHitPool(3);
    ASSERT_NE(pool, nullptr);
    engine::Object* a = pool->Spawn(FxHitTemplate, {}, 0);
    engine::Object* b = pool->Spawn(FxHitTemplate, {}, 0);
    // This third spawn empties the inactive list, so the order in which copies are reused below
    // depends on the returns alone: b first, then a.
    pool->Spawn(FxHitTemplate, {}, 0);
    engine::Object* struck = scene.CreateObject("Zombie");
    struck->GetTransform().SetPosition({5, 5, 0});
    b->SetParent(struck);  // a spawner hangs the effect on what it hit

    pool->DeSpawn(b);
    pool->DeSpawn(a);
    EXPECT_EQ(b->Parent(), poolObject) << "taken back under the pool";
    EXPECT_FALSE(b->ActiveSelf());

    engine::Object* again = pool->Spawn(FxHitTemplate, {-2, 4, 0}, 45);
    EXPECT_EQ(again, b) << "the copy that has been ready longest";
    EXPECT_EQ(again->GetTransform().Position(), engine::Vec3(-2, 4, 0));
    EXPECT_FLOAT_EQ(again->GetTransform().Rotation(), 45);
    EXPECT_TRUE(again->ActiveInHierarchy());
    // Spawning by name draws on the same entry as spawning by template, so it gets a, the one copy
    // still ready.
    EXPECT_EQ(pool->Spawn("FxHit", {}, 0), a) << "by name, the next one";
    EXPECT_EQ(poolObject->ChildCount(), 3u) << "nothing was created";
}

TEST_F(PoolTest, MisusesWriteTheirErrorLinesAndChangeNothing) {
    Pool* pool = MakeFxHitPool(1);
    ASSERT_NE(pool, nullptr);
    engine::Object* copy = pool->Spawn(FxHitTemplate, {}, 0);
    pool->DeSpawn(copy);
    // Drops what was logged so far, so the counts below belong to the misuses alone.
    log.Clear();

    // The copy is already back in the pool. Were a second return accepted, it would stand in the
    // inactive list twice and could be handed to two users at once.
    pool->DeSpawn(copy);
    EXPECT_EQ(log.Count("Gameobject FxHit does not exist in active list!"), 1);
    engine::Object* stranger = scene.CreateObject("Stranger");
    pool->DeSpawn(stranger);
    EXPECT_EQ(log.Count("Gameobject Stranger does not exist in active list!"), 1);
    EXPECT_EQ(stranger->Parent(), nullptr);
    EXPECT_EQ(Entry(*pool).inactive.size(), 1u);

    // An unlisted template, a name in the wrong case and an empty template each give null and
    // write the same line, hence the count of 3.
    EXPECT_EQ(pool->Spawn(engine::ObjectTemplate("Objects/LaserHitBoss"), {}, 0), nullptr);
    EXPECT_EQ(pool->Spawn("fxhit", {}, 0), nullptr) << "names match case-sensitively";
    EXPECT_EQ(pool->SpawnLocal(engine::ObjectTemplate(), {}, 0, stranger), nullptr);
    EXPECT_EQ(log.Count("Gameobject does not exist in list Pool!"), 3);
    EXPECT_TRUE(Entry(*pool).active.empty());
}

TEST_F(PoolTest, SpawnLocalPlacesUnderTheParentAndDeActiveAllTakesEverythingBack) {
    Pool* pool = MakeFxHitPool(1);
    ASSERT_NE(pool, nullptr);
    engine::Object* parent = scene.CreateObject("Head");
    parent->GetTransform().SetPosition({1, 1, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    // Takes the single ready copy, so the world spawn after it has to grow the pool; the active
    // list then holds local before world.
    engine::Object* local = pool->SpawnLocal(FxHitTemplate, {0.5f, 0, 0}, 10, parent);
    engine::Object* world = pool->Spawn(FxHitTemplate, {3, 0, 0}, 0);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Parent(), parent);
    EXPECT_EQ(local->GetTransform().LocalPosition(), engine::Vec3(0.5f, 0, 0));
    EXPECT_FLOAT_EQ(local->GetTransform().LocalRotation(), 10);
    EXPECT_EQ(local->GetTransform().LocalScale(), engine::Vec3(1, 1, 1));
    // The parent's scale applies to the local offset: x = 1 + 2 * 0.5 = 2, while y stays at the
    // parent's 1.
    EXPECT_EQ(local->GetTransform().Position(), engine::Vec3(2, 1, 0));

    pool->DeActiveAll();
    EXPECT_TRUE(Entry(*pool).active.empty());
    ASSERT_EQ(Entry(*pool).inactive.size(), 2u);
    // Going backwards over the active list puts world at index 0 and local at index 1, so world
    // would be the next copy reused.
    EXPECT_EQ(Entry(*pool).inactive[0].Get(), world) << "taken back from the last handed out to the first";
    EXPECT_EQ(local->Parent(), poolObject);
    EXPECT_FALSE(local->ActiveSelf());
}

TEST_F(PoolTest, PoolNamesAreUniqueAndNeedTheManagerFirst) {
    engine::Json lonely = engine::Json::parse(
        R"({"version": 1, "root": {"name": "Early", "components": [{"type": "Pool",
            "_PoolOptions": [{"template": "Objects/FxHit", "count": 2}]}]}})");
    // This scene has no manager yet, so the pool is left unfilled instead of creating its two
    // copies.
    engine::Object* early = scene.InstantiateJson(lonely, nullptr, "test");
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(early->GetComponent<Pool>()->Filled());
    EXPECT_EQ(early->ChildCount(), 0u);

    Pool* first = MakeFxHitPool(1);
    ASSERT_NE(first, nullptr);
    engine::Json twin = engine::Json::parse(
        R"({"version": 1, "root": {"name": "FxHit", "components": [{"type": "Pool",
            "_PoolOptions": [{"template": "Objects/FxHit", "count": 2}]}]}})");
    // The pool takes its name from its object, so a second object called FxHit clashes with the
    // first even though it lies elsewhere in the scene. The first registration stays in force.
    engine::Object* second = scene.InstantiateJson(twin, nullptr, "test");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->GetComponent<Pool>()->Filled());
    EXPECT_EQ(second->ChildCount(), 0u) << "not filled";
    EXPECT_EQ(ObjectPoolManager::instance->GetPool("FxHit"), first);
    EXPECT_EQ(log.Count("POOL: a pool named FxHit is already registered; the second one stays empty"), 1);
}

// Unloading the level switches the effect hanging on it off at once, so the pool takes the copy
// back before the level is freed: nothing handed out is lost with the level.
TEST_F(PoolTest, ACopyOnALevelThatIsDestroyedComesBackToThePool) {
    Pool* pool = MakeFxHitPool(1);
    ASSERT_NE(pool, nullptr);
    engine::Object* level = scene.CreateObject("Level");
    // Held by a Ref rather than a raw pointer, so that the check after the level's end can tell
    // whether the copy still exists.
    engine::Ref<engine::Object> copy = pool->Spawn(FxHitTemplate, {}, 0);
    copy->SetParent(level);
    scene.Destroy(level);
    // Runs a frame after Destroy so that the checks see the scene with the level's removal carried
    // out.
    Advance(FrameTime);
    ASSERT_TRUE(copy) << "the copy went down with the level";
    EXPECT_TRUE(Entry(*pool).active.empty());
    EXPECT_EQ(copy->Parent(), poolObject);

    engine::Object* fresh = pool->Spawn(FxHitTemplate, {}, 0);
    EXPECT_EQ(fresh, copy.Get()) << "the copy is handed out again";
}

}  // namespace
}  // namespace game::test
