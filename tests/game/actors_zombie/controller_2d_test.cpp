// The ray-cast mover against real level geometry: flat ground, a slope, walls and a drop.
#include "actors/controller_2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "actors/zombie_movement.h"
#include "platform/engine/scene.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"

using engine::Vec2;
using engine::Vec3;

namespace game {
namespace {

constexpr int GroundLayer = 9;
constexpr int WallLayer = 11;
constexpr int EnemyLayer = 8;
constexpr float Skin = Controller2D::skinWidth;

class MoverTest : public ::testing::Test {
protected:
    // A static box on `layer` spanning min..max.
    void Block(Vec2 min, Vec2 max, int layer = GroundLayer) {
        auto* o = scene.CreateObject("Block");
        o->SetLayer(layer);
        o->GetTransform().SetPosition((min + max) * 0.5f);
        o->AddComponent<physics::BoxCollider2D>()->SetSize(max - min);
    }
    // A 1 x 2 actor standing with its feet at `feet`, kept out of its own mask.
    Controller2D* Actor(Vec2 feet) {
        auto* o = scene.CreateObject("Actor");
        o->SetLayer(EnemyLayer);
        o->GetTransform().SetPosition(feet);
        o->AddComponent<physics::Rigidbody2D>()->SetBodyType(physics::RigidbodyType2D::Kinematic);
        auto* box = o->AddComponent<physics::BoxCollider2D>();
        box->SetSize({1, 2});
        box->SetOffset({0, 1});
        auto* mover = o->AddComponent<Controller2D>();
        mover->collisionMask = (1u << GroundLayer) | (1u << WallLayer);
        return mover;
    }
    Vec2 Feet(Controller2D* c) const { return c->GetTransform().Position().XY(); }
    void Settle() { scene.Tick(0.02f); }  // one step, so the queries see the new bodies

    engine::Scene scene;
    physics::PhysicsWorld world{scene};
};

TEST_F(MoverTest, FlatGroundHoldsTheFeetAndFallsEndOnIt) {
    Block({-10, -1}, {10, 0});
    Controller2D* c = Actor({0, 0});
    Settle();
    c->Move({0.1f, -0.1f, 0});
    EXPECT_NEAR(Feet(c).x, 0.1f, 1e-5);
    EXPECT_NEAR(Feet(c).y, 0.0f, 1e-4);
    EXPECT_TRUE(c->collisions.below);
    EXPECT_FALSE(c->collisions.descendingSlope) << "flat ground is no slope to descend";

    c->GetTransform().SetPosition(Vec3{0, 0.5f});
    Settle();
    c->Move({0, -1, 0});
    EXPECT_NEAR(Feet(c).y, 0.0f, 1e-4) << "the fall is cut to the distance minus the skin";
    EXPECT_TRUE(c->collisions.below);
    EXPECT_FALSE(c->collisions.above);
}

TEST_F(MoverTest, IdleAxesCastNoRaysAndRayCountsAreAtLeastTwo) {
    Block({-10, -1}, {10, 0});
    Controller2D* c = Actor({0, 0});
    c->horizontalRayCount = 1;
    Settle();
    EXPECT_EQ(c->horizontalRayCount, 2);
    EXPECT_NEAR(c->horizontalRaySpacing, 2 - 2 * Skin, 1e-5) << "two rays: bottom and top of the shrunk box";
    struct Case {
        Vec3 move;
        int rays;
    };
    // No x: no sideways rays. No y: no vertical rays. Falling adds one ray under the back foot.
    for (Case k :
         {Case{{0, 0, 0}, 0}, Case{{0.1f, 0, 0}, 2}, Case{{0, -0.1f, 0}, 1 + 4}, Case{{0.1f, -0.1f, 0}, 1 + 2 + 4}}) {
        c->Move(k.move);
        EXPECT_EQ(c->LastRayCount(), k.rays) << k.move.x << "," << k.move.y;
    }
}

TEST_F(MoverTest, ClimbsASlopeAlongItsSurface) {
    Block({-10, -1}, {10, 0});
    auto* ramp = scene.CreateObject("Ramp");
    ramp->SetLayer(GroundLayer);
    const float tan30 = std::tan(30.0f * 3.14159265f / 180.0f);
    ramp->AddComponent<physics::PolygonCollider2D>()->SetPoints({{1, 0}, {9, 0}, {9, 8 * tan30}});
    Controller2D* c = Actor({0, 0});
    Settle();
    for (int i = 0; i < 20; ++i) {
        c->Move({0.1f, -0.05f, 0});
        scene.Tick(0.02f);
    }
    // The front foot (x + 0.5) rides the ramp that starts at x = 1.
    Vec2 feet = Feet(c);
    EXPECT_GT(feet.y, 0.2f);
    EXPECT_NEAR(feet.y, (feet.x + 0.5f - 1.0f) * tan30, 0.03f);
    EXPECT_TRUE(c->collisions.climbingSlope);
    EXPECT_TRUE(c->collisions.below);
    EXPECT_NEAR(c->collisions.slopeAngle, 30.0f, 0.1f);
    EXPECT_FALSE(c->collisions.right) << "a slope is no wall";
}

TEST_F(MoverTest, DescendsASlopeWithoutLeavingIt) {
    Block({-10, -1}, {10, 0});
    auto* ramp = scene.CreateObject("Ramp");
    ramp->SetLayer(GroundLayer);
    // Falls to the right at 30 degrees from (-4, h) down to (4, 0).
    const float h = 8 * std::tan(30.0f * 3.14159265f / 180.0f);
    ramp->AddComponent<physics::PolygonCollider2D>()->SetPoints({{-4, 0}, {4, 0}, {-4, h}});
    Controller2D* c = Actor({-3, 0});
    // Stand the back foot (x - 0.5) on the ramp.
    const float startY = h * (4 + 3.5f) / 8;
    c->GetTransform().SetPosition(Vec3{-3, startY});
    Settle();
    c->Move({0.2f, -0.01f, 0});
    EXPECT_TRUE(c->collisions.descendingSlope);
    EXPECT_TRUE(c->collisions.below);
    EXPECT_NEAR(c->collisions.slopeAngle, 30.0f, 0.1f);
    Vec2 feet = Feet(c);
    EXPECT_NEAR(feet.x, -3 + 0.2f * std::cos(30.0f * 3.14159265f / 180.0f), 1e-3);
    // Down by sin(30) of the step, and the vertical rays then settle the back foot on the surface.
    EXPECT_NEAR(feet.y, startY - 0.2f * 0.5f, 0.015f) << "it follows the slope down instead of stepping off it";
}

TEST_F(MoverTest, AWallMetByAnUpperRayStopsTheMove) {
    Block({-10, -1}, {10, 0});
    Block({1.0f, 0.6f}, {1.5f, 4}, WallLayer);  // hangs above the ground: the lowest ray passes under it
    Controller2D* c = Actor({0, 0});
    Settle();
    c->Move({0.7f, 0, 0});
    EXPECT_NEAR(Feet(c).x + 0.5f, 1.0f, 1e-4) << "cut to the hit distance minus the skin";
    EXPECT_TRUE(c->collisions.right);
    EXPECT_FALSE(c->collisions.left);
    c->Move({0.4f, 0, 0});
    EXPECT_NEAR(Feet(c).x + 0.5f, 1.0f, 1e-4) << "it keeps pressing against the wall";
}

TEST_F(MoverTest, AWallStandingOnTheGroundIsClimbedByTheLowestRay) {
    // The steep climb limit (150 degrees) takes a vertical wall for a slope.
    Block({-10, -1}, {10, 0});
    Block({1.0f, 0}, {1.5f, 4}, WallLayer);
    Controller2D* c = Actor({0.45f, 0});
    Settle();
    c->Move({0.1f, 0, 0});
    EXPECT_TRUE(c->collisions.climbingSlope);
    EXPECT_TRUE(c->collisions.below);
    EXPECT_FALSE(c->collisions.right);
    EXPECT_NEAR(Feet(c).x + 0.5f, 1.0f, 1e-4) << "it first walks up to the foot of the wall";
    EXPECT_NEAR(Feet(c).y, 0.05f, 1e-4) << "and rises by what was left of the step";
}

TEST_F(MoverTest, WalkingOffALedgeFallsUnderGravityAndLands) {
    Block({-10, -1}, {1, 0});
    Block({-10, -4}, {10, -3});
    Controller2D* c = Actor({0.5f, 0});
    auto* walk = c->GetObject().AddComponent<ZombieMovement>();
    walk->MoveSpeed = 1.5f;
    walk->IsMoving = true;
    scene.RunFor(0.5f);
    EXPECT_NEAR(Feet(c).y, 0.0f, 1e-3) << "still on the upper ground";
    EXPECT_TRUE(c->collisions.below);
    float xBefore = Feet(c).x;
    scene.RunFor(0.5f);
    EXPECT_LT(Feet(c).y, -0.05f) << "past the edge it falls";
    EXPECT_FALSE(c->collisions.below);
    EXPECT_NEAR(Feet(c).x - xBefore, 1.5f * 0.5f, 0.05f) << "the horizontal speed never changes";
    scene.RunFor(2.0f);
    EXPECT_NEAR(Feet(c).y, -3.0f, 1e-3) << "lands on the lower ground";
    EXPECT_TRUE(c->collisions.below);
    EXPECT_NEAR(walk->Velocity().y, world.Gravity().y / 60.0f, 1e-3) << "landing ends the fall speed";
}

}  // namespace
}  // namespace game
