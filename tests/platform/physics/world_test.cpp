/*
 * Creates a world after its scene already holds objects and removes it again while they live on.
 * Components have to attach when the world arrives, be drawn by DrawDebug and fall back to doing
 * nothing once it is gone. A second world on the same scene must be refused without disturbing the
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/debug_draw.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

using engine::Vec2;

namespace {

// Counts the shapes it is asked to draw and copies the corners of the last polygon, because the
// span only refers to the caller's data during the call.
class Recorder : public physics::DebugDraw {
public:
    int polygons = 0, circles = 0, segments = 0;
    std::vector<Vec2> corners;
    void DrawPolygon(std::span<const Vec2> points, engine::Color, bool) override {
        ++polygons;
        corners.assign(points.begin(), points.end());
    }
    void DrawCircle(Vec2, float, engine::Color, bool) override { ++circles; }
    void DrawSegment(Vec2, Vec2, engine::Color) override { ++segments; }
    void DrawPoint(Vec2, float, engine::Color) override {}
};

}  // namespace

// Objects built before the world joins it when it comes; the world may also go first.
TEST(PhysicsWorldTest, LateWorldAttachesExistingObjectsAndDrawsThem) {
    // Declared outside the inner block, so that the scene and its objects outlive the world.
    engine::Scene scene;
    engine::Object* crate = scene.CreateObject("Crate");
    crate->GetTransform().SetPosition({1, 2});
    crate->AddComponent<physics::Rigidbody2D>();
    crate->AddComponent<physics::BoxCollider2D>()->SetSize({2, 1});
    crate->AddComponent<physics::HingeJoint2D>();
    engine::Object* ball = scene.CreateObject("Ball");
    ball->AddComponent<physics::CircleCollider2D>();
    EXPECT_EQ(physics::PhysicsWorld::Of(scene), nullptr);
    {
        physics::PhysicsWorld world(scene);
        EXPECT_EQ(physics::PhysicsWorld::Of(scene), &world);
        EXPECT_TRUE(crate->GetComponent<physics::BoxCollider2D>()->InWorld());
        EXPECT_TRUE(ball->GetComponent<physics::CircleCollider2D>()->InWorld());
        EXPECT_TRUE(crate->GetComponent<physics::HingeJoint2D>()->IsCreated());

        Recorder draw;
        world.DrawDebug(draw);
        // The box is the only polygon shape in the scene, so the stored corners must be the
        // crate's.
        EXPECT_EQ(draw.polygons, 1);
        EXPECT_GE(draw.circles, 1);
        EXPECT_GE(draw.segments, 2) << "the hinge and the circle's axis";
        ASSERT_EQ(draw.corners.size(), 4u);
        // Taking the bounds makes the check independent of the corner from which the outline
        // starts. A 2 by 1 box centred at (1, 2) covers x = 0 to 2 and y = 1.5 to 2.5.
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (Vec2 p : draw.corners) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        EXPECT_NEAR(lo.x, 0.0f, 1e-5f);
        EXPECT_NEAR(lo.y, 1.5f, 1e-5f);
        EXPECT_NEAR(hi.x, 2.0f, 1e-5f);
        EXPECT_NEAR(hi.y, 2.5f, 1e-5f);

        engine::LogCapture log;
        // Lives in the same block as the first world and is destroyed before it. The lookup must
        // keep returning the first one.
        physics::PhysicsWorld second(scene);
        EXPECT_TRUE(log.Contains("PHYSICS: the scene already has a physics world"));
        EXPECT_EQ(physics::PhysicsWorld::Of(scene), &world);
    }
    EXPECT_EQ(physics::PhysicsWorld::Of(scene), nullptr);
    EXPECT_FALSE(crate->GetComponent<physics::BoxCollider2D>()->InWorld());
    scene.RunFor(0.1f);  // components without a world do nothing and do not crash
    // The crate has a body and would fall under gravity, so an exactly equal position shows that
    // nothing simulated it.
    EXPECT_EQ(crate->GetTransform().Position().XY(), (Vec2{1, 2}));
}
