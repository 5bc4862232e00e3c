/*
 * Checks ray, line, overlap and closest-point queries against a fixed row of walls whose hit
 * positions can be worked out by hand. QueryTest builds the row before each test, and the layer
 * masks choose which walls a query may see. Triggers count as hits until a test turns that off, so
 * tests that want only walls do so first. No step is needed before most queries, because colliders
 * are in the world as soon as they are created.
 */
#include "physics_fixture.h"
#include "platform/engine/object.h"

using namespace physics_test;

namespace {
// A mask has one bit per layer number, so these match the layers 8 and 9 set on the walls below.
constexpr unsigned LayerA = 1u << 8, LayerB = 1u << 9;
}

class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        // Three walls along +x: A at 2, B at 4, A at 6 (each 1 wide), and a trigger at 1.
        walls[0] = Box("A1", {2, 0}, {1, 1});
        walls[1] = Box("B", {4, 0}, {1, 1});
        walls[2] = Box("A2", {6, 0}, {1, 1});
        trigger = Box("Trigger", {1, 0}, {0.2f, 1}, std::nullopt, true);
        walls[0]->SetLayer(8);
        walls[1]->SetLayer(9);
        walls[2]->SetLayer(8);
        trigger->SetLayer(8);
    }
    physics::Collider2D* C(Object* o) { return o->GetComponent<physics::Collider2D>(); }

    Object* walls[3] = {};
    Object* trigger = nullptr;
};

TEST_F(QueryTest, RaycastFindsClosestHitInMask) {
    auto hit = world.Raycast({0, 0}, {2, 0}, physics::Infinity, LayerA | LayerB);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, C(trigger)) << "queries hit triggers by default";
    world.SetQueriesHitTriggers(false);
    // The direction has length 2 on purpose. The hit at x = 1.5 must still give a distance of 1.5
    // and a fraction of 1.5 / 10 = 0.15, so the length of the direction must not scale the result.
    hit = world.Raycast({0, 0}, {2, 0}, 10, LayerA | LayerB);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, C(walls[0]));
    EXPECT_NEAR(hit->point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit->fraction, 0.15f, 1e-5f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(hit->rigidbody, nullptr);

    hit = world.Raycast({0, 0}, {1, 0}, 10, LayerB);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, C(walls[1]));
    // The ray ends at x = 3, half a unit before wall B.
    EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 3, LayerB)) << "too short";
    EXPECT_FALSE(world.Raycast({0, 0}, {0, 0}, 10, LayerA)) << "no direction";

    // A ray that starts inside a wall does not see that wall.
    hit = world.Raycast({2, 0}, {1, 0}, 10, LayerA);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, C(walls[2]));
}

TEST_F(QueryTest, RaycastAllIsSortedAndLinecastStopsAtItsEnd) {
    world.SetQueriesHitTriggers(false);
    // Cast from the right, so the order is the reverse of the order of creation. That shows the
    // hits are sorted by distance. The last one is at x = 2.5, which is 5.5 from the start.
    auto all = world.RaycastAll({8, 0}, {-1, 0}, physics::Infinity, LayerA | LayerB);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, C(walls[2]));
    EXPECT_EQ(all[1].collider, C(walls[1]));
    EXPECT_EQ(all[2].collider, C(walls[0]));
    EXPECT_NEAR(all[2].distance, 5.5f, 1e-3f);

    auto line = world.Linecast({0, 0}, {3, 0}, LayerA | LayerB);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->collider, C(walls[0]));
    // For a line the fraction is relative to its own length: the wall's edge at 1.5 on a line of
    // length 3.
    EXPECT_NEAR(line->fraction, 0.5f, 1e-5f);
    EXPECT_FALSE(world.Linecast({0, 0}, {1.4f, 0}, LayerA));
    EXPECT_FALSE(world.Linecast({0, 2}, {8, 2}, LayerA | LayerB)) << "passes above";
}

TEST_F(QueryTest, OverlapCircleAndPointHonourMask) {
    // The circle covers x = 2.4 to 3.6 and so reaches both walls by 0.1. The mask alone decides
    // which one is returned. With a radius of 0.4 it ends at 2.6 and 3.4 and touches neither.
    EXPECT_EQ(world.OverlapCircle({3, 0}, 0.6f, LayerA), C(walls[0]));
    EXPECT_EQ(world.OverlapCircle({3, 0}, 0.6f, LayerB), C(walls[1]));
    EXPECT_EQ(world.OverlapCircleAll({3, 0}, 0.6f, LayerA | LayerB).size(), 2u);
    EXPECT_EQ(world.OverlapCircle({3, 0}, 0.4f, LayerA | LayerB), nullptr);
    EXPECT_EQ(world.OverlapCircle({3, 0}, 0.6f, 1u), nullptr) << "Default layer only";
    EXPECT_EQ(world.OverlapPoint({4.2f, 0.3f}, LayerB), C(walls[1]));
    EXPECT_EQ(world.OverlapPoint({4.2f, 0.3f}, LayerA), nullptr);
}

TEST_F(QueryTest, QueriesSeeCodeMovesAfterSyncOnly) {
    // Setting a transform does not move the collider in the world at once. With automatic sync
    // off, queries still find the wall at its old place; once it is on, the next query pushes the
    // change first.
    walls[1]->GetTransform().SetPosition({4, 5});
    EXPECT_EQ(world.OverlapPoint({4, 0}, LayerB), C(walls[1])) << "not pushed yet";
    world.SetAutoSyncTransforms(true);
    EXPECT_EQ(world.OverlapPoint({4, 0}, LayerB), nullptr);
    EXPECT_EQ(world.OverlapPoint({4, 5}, LayerB), C(walls[1]));
}

TEST_F(PhysicsTest, ClosestPointOnBoxAndCircle) {
    auto* box = Box("Box", {0, 0}, {2, 2})->GetComponent<physics::Collider2D>();
    Object* rotated = Box("Diamond", {10, 0}, {2, 2});
    rotated->GetTransform().SetRotation(45);
    // The rotation was set after the collider was created, so a step is needed to carry it into
    // the world.
    Steps(1);
    auto* diamond = rotated->GetComponent<physics::Collider2D>();
    auto* circle = Ball("Circle", {5, 0}, 1, std::nullopt)->GetComponent<physics::Collider2D>();
    struct Case {
        physics::Collider2D* collider;
        Vec2 from, expected;
    };
    // Turned by 45 degrees, the 2 by 2 box points a corner along x at half its diagonal, sqrt(2)
    // from its centre.
    const float r2 = std::sqrt(2.0f);
    // Points outside map to the nearest edge or corner. Points inside, such as (0.2, 0.1) in the
    // box, come back unchanged.
    const Case cases[] = {
        {box, {3, 0}, {1, 0}},    {box, {3, 3}, {1, 1}},          {box, {0.2f, 0.1f}, {0.2f, 0.1f}},
        {circle, {5, 3}, {5, 1}}, {circle, {5.1f, 0}, {5.1f, 0}}, {diamond, {14, 0}, {10 + r2, 0}},
    };
    for (const auto& c : cases) {
        Vec2 p = c.collider->ClosestPoint(c.from);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f)
            << c.collider->GetObject().Name() << " from " << c.from.x << "," << c.from.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f)
            << c.collider->GetObject().Name() << " from " << c.from.x << "," << c.from.y;
    }
}

// Far from the origin a short ray rounds to no length at all (a walker placed at x = 3e38), and an
// infinite or NaN end makes no ray: Box2D asserts on both.
TEST_F(QueryTest, RaysWithoutLengthOrWithNonFiniteEndsHitNothing) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Vec2 origin, direction;
        float distance;
    };
    // Near 3e38 neighbouring floats are about 2e31 apart, so taking away 0.1 gives the same number
    // and the ray has no length. In the last case 3e38 + 1e38 exceeds the float maximum of about
    // 3.4e38 and the end becomes infinite, although both inputs are finite.
    const Case cases[] = {
        {"far out", {3e38f, 0}, {-1, 0}, 0.1f},         {"infinite origin", {-inf, 0}, {1, 0}, 10},
        {"NaN origin", {nan, 0}, {1, 0}, 10},           {"NaN direction", {0, 0}, {nan, 0}, 10},
        {"overflowing end", {3e38f, 0}, {1, 0}, 1e38f},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(world.Raycast(c.origin, c.direction, c.distance, physics::AllLayers)) << c.what;
        EXPECT_TRUE(world.RaycastAll(c.origin, c.direction, c.distance, physics::AllLayers).empty()) << c.what;
        EXPECT_FALSE(world.Linecast(c.origin, c.origin + c.direction * c.distance, physics::AllLayers)) << c.what;
    }
    EXPECT_FALSE(world.Linecast({3e38f, 0}, {3e38f, 0}, physics::AllLayers)) << "equal ends";
    EXPECT_TRUE(world.OverlapCircleAll({nan, 0}, 1, physics::AllLayers).empty());
    EXPECT_EQ(world.OverlapPoint({inf, inf}, physics::AllLayers), nullptr);
}
