/*
 * Runs bodies and colliders through the scene's physics steps and checks the poses, velocities and
 * fixtures that come out. Objects are mostly built with the fixture's helpers, given forces, moves
 * or new shapes, and then stepped a known number of times, so the expected values follow from the
 * 0.02 s step. Transforms and bodies are checked in both directions: steps write poses back, and
 * changes to a transform reach the body or collider.
 */
#include <cmath>

#include "physics_fixture.h"
#include "platform/engine/object.h"
#include "platform/physics/polygon_collider2d.h"

using namespace physics_test;
using physics::ForceMode2D;

TEST_F(PhysicsTest, BodyFallsAndLandsOnStaticBoxWithPoseWrittenBack) {
    Box("Ground", {0, 0}, {10, 1});
    Object* crate = Box("Crate", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic);
    crate->GetTransform().SetLocalPosition({0, 5, 2});  // z is the game's, physics keeps it
    Steps(1);
    EXPECT_LT(crate->GetTransform().Position().y, 5.0f);
    EXPECT_FLOAT_EQ(crate->GetTransform().Position().z, 2.0f);
    scene.RunFor(3);
    // The ground is 1 high around y = 0, so its top is at 0.5; half the crate's height on top of
    // that gives 1.0.
    EXPECT_NEAR(crate->GetTransform().Position().y, 1.0f, 0.02f);
    EXPECT_NEAR(crate->GetTransform().Position().x, 0.0f, 0.001f);
    EXPECT_NEAR(Rb(crate)->Velocity().y, 0.0f, 0.01f);
}

TEST_F(PhysicsTest, ForceCountsForOneStepAndImpulseAtOnce) {
    Object* o = Box("Body", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* rb = Rb(o);
    rb->SetGravityScale(0);
    rb->SetMass(2);
    rb->AddForce({100, 0});
    Steps(1);
    // Force over mass times the step: 100 / 2 * 0.02 = 1.
    EXPECT_NEAR(rb->Velocity().x, 100.0f / 2 * 0.02f, 1e-4f);
    Steps(3);
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-4f) << "a force is not applied again";
    rb->AddForce({2, 0}, ForceMode2D::Impulse);
    // An impulse of 2 on a mass of 2 adds 1 at once, with no step in between.
    EXPECT_NEAR(rb->Velocity().x, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicMovePositionReachesTargetInOneStepAndKeepsVelocity) {
    Object* o = Box("Platform", {0, 0}, {2, 0.2f}, RigidbodyType2D::Kinematic);
    auto* rb = Rb(o);
    rb->MovePosition({0.5f, 0.25f});
    rb->MoveRotation(30);
    Steps(1);
    EXPECT_NEAR(o->GetTransform().Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(o->GetTransform().Position().y, 0.25f, 1e-4f);
    EXPECT_NEAR(o->GetTransform().Rotation(), 30.0f, 1e-3f);
    // Covering 0.5 in a single step takes a speed of 25, which must not remain as the body's
    // velocity, or the platform would drift on in the steps below.
    EXPECT_EQ(rb->Velocity(), Vec2{});
    Steps(2);
    EXPECT_NEAR(o->GetTransform().Position().x, 0.5f, 1e-4f) << "the move lasts one step";
}

TEST_F(PhysicsTest, SimulationOffHoldsBodyAndTransformMovesCarryIt) {
    Object* archer = scene.CreateObject("FirePoint");
    Object* arrow = Box("Arrow", {0, 0}, {0.5f, 0.1f}, RigidbodyType2D::Dynamic, false, archer);
    auto* rb = Rb(arrow);
    rb->SetSimulated(false);
    scene.RunFor(0.5f);
    EXPECT_EQ(arrow->GetTransform().Position().XY(), (Vec2{0, 0})) << "no gravity while simulation is off";
    EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr) << "nor queries";
    // The arrow is moved only through its parent while its body is off. Detaching keeps the world
    // pose, so the body has to start from (3, 1) when simulation returns.
    archer->GetTransform().SetPosition({3, 1});
    arrow->SetParent(nullptr);
    rb->SetSimulated(true);
    rb->SetGravityScale(0);
    rb->SetVelocity({10, 0});
    Steps(1);
    // 3 + 10 * 0.02 = 3.2; with gravity off, y does not change.
    EXPECT_NEAR(arrow->GetTransform().Position().x, 3.2f, 1e-4f);
    EXPECT_NEAR(arrow->GetTransform().Position().y, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, ChildColliderJoinsParentBodyAtItsOffset) {
    Object* root = scene.CreateObject("Root");
    root->GetTransform().SetPosition({2, 0});
    auto* rb = root->AddComponent<physics::Rigidbody2D>();
    // The child gets no body of its own (std::nullopt), so its collider has to attach to the one
    // on the root, 1 to the left.
    Object* child = Box("Child", {3, 0}, {1, 1}, std::nullopt, false, root);
    auto* box = child->GetComponent<physics::BoxCollider2D>();
    ASSERT_TRUE(box->InWorld());
    EXPECT_EQ(box->GetAttachedRigidbody(), rb);
    EXPECT_EQ(box->Fixtures().front()->GetBody(), rb->Body());
    EXPECT_NEAR(box->GetBounds().Center().x, 3.0f, 1e-5f);

    // Facing left mirrors the child's place too.
    root->GetTransform().SetLocalScale({-1, 1, 1});
    Steps(1);
    // The child sits 1 to the right of the root at x = 2. Mirrored, it lies 1 to the left, at x =
    // 1.
    EXPECT_NEAR(box->GetBounds().Center().x, 1.0f, 1e-4f);

    // Without the body the collider stays in the world as a static one.
    scene.Destroy(rb);
    // Destroy takes effect at the end of a frame, so a tick is needed before the collider can be
    // seen without its body.
    scene.Tick(Frame);
    ASSERT_TRUE(box->InWorld());
    EXPECT_EQ(box->GetAttachedRigidbody(), nullptr);
    EXPECT_EQ(box->Fixtures().front()->GetBody()->GetType(), b2_staticBody);
}

TEST_F(PhysicsTest, NegativeXScaleMirrorsPolygons) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        Vec2 inside, outside;
    };
    // Mirroring reverses the winding. The triangle is listed counter-clockwise and the L
    // clockwise, so together they cover both directions after the flip.
    const std::vector<Case> cases = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, {-0.2f, 0.2f}, {0.2f, 0.2f}},
        // Concave L (clockwise on purpose): the notch at the upper right must stay empty.
        {"L", {{0, 0}, {0, 2}, {0.5f, 2}, {0.5f, 0.5f}, {2, 0.5f}, {2, 0}}, {-1.5f, 0.25f}, {-1.5f, 1.5f}},
    };
    for (const auto& c : cases) {
        Object* o = scene.CreateObject(c.name);
        o->GetTransform().SetLocalScale({-1, 1, 1});
        auto* poly = o->AddComponent<physics::PolygonCollider2D>();
        poly->SetPoints(c.points);
        ASSERT_TRUE(poly->InWorld()) << c.name;
        EXPECT_TRUE(poly->OverlapPoint(c.inside)) << c.name;
        EXPECT_FALSE(poly->OverlapPoint(c.outside)) << c.name;
        EXPECT_FALSE(poly->OverlapPoint({-c.inside.x, c.inside.y})) << c.name << ": the unmirrored side is empty";
        scene.DestroyImmediate(o);
    }
}

TEST_F(PhysicsTest, PolygonWithManyCornersIsSplitAndBadOutlineIsAnError) {
    Object* o = scene.CreateObject("Wheel");
    auto* poly = o->AddComponent<physics::PolygonCollider2D>();
    std::vector<Vec2> ring;
    // Twelve corners on a unit circle, 30 degrees apart. Box2D allows 8 vertices per polygon by
    // default, so at least two fixtures are needed.
    for (int i = 0; i < 12; ++i) ring.push_back(engine::mathf::FromAngleDeg(30.0f * i));
    poly->SetPoints(ring);
    EXPECT_GE(poly->Fixtures().size(), 2u);
    EXPECT_TRUE(poly->OverlapPoint({0.9f, 0.1f}));
    EXPECT_TRUE(poly->OverlapPoint({-0.9f, -0.1f}));

    engine::LogCapture log;
    Object* bad = scene.CreateObject("Bowtie");
    // The edge from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1) at (0.5, 0.5), so the
    // outline encloses no simple area and no fixture is made.
    bad->AddComponent<physics::PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    EXPECT_FALSE(bad->GetComponent<physics::PolygonCollider2D>()->InWorld());
    EXPECT_TRUE(log.Contains("PHYSICS: PolygonCollider2D on Bowtie: path 0 is degenerate or crosses itself"));
}

// Box2D computes inertia about the centre as the inertia about the origin less m·d²: at an offset
// of 5000 that is rounding noise, and Box2D aborts on an inertia of zero or less.
TEST_F(PhysicsTest, AColliderTooFarFromItsBodyIsLeftOutWithAnErrorLine) {
    engine::LogCapture log;
    Object* far = Box("Far", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* box = far->GetComponent<physics::BoxCollider2D>();
    // The collider is already in the world, and the log is checked before any step, so the new
    // offset has to be examined within this call.
    box->SetOffset({5000, 0});
    EXPECT_TRUE(log.Contains("PHYSICS: BoxCollider2D on Far sits too far from its body's origin to turn"));
    Steps(3);
    EXPECT_TRUE(std::isfinite(far->GetTransform().Position().y));
    box->SetOffset({2, 0});
    Steps(1);
    EXPECT_GT(Rb(far)->Mass(), 0.5f) << "back in reach, it counts again";
}
