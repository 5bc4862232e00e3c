/*
 * Steps a physics scene through three joint types and compares body positions with what the joint
 * should enforce, within small tolerances. Each test builds its bodies, attaches or loads a joint,
 * confirms that the joint exists, and only then lets time run. The first two tests also destroy a
 * joint or a body mid-run, to see that what it held falls. The last builds its objects from JSON
 * instead of code.
 */
#include <nlohmann/json.hpp>

#include "physics_fixture.h"
#include "platform/engine/object.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/target_joint2d.h"

using namespace physics_test;

TEST_F(PhysicsTest, TargetJointPullsBodyToItsTargetAndFollowsIt) {
    Object* part = Box("Part", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    auto* joint = part->AddComponent<physics::TargetJoint2D>();
    joint->SetTarget({3, 2});
    joint->SetFrequency(15);
    joint->SetMaxForce(100000);
    // A ratio of 1 is critical damping: the body settles on the target without swinging past it,
    // so one second is enough to land within 0.02.
    joint->SetDampingRatio(1);
    ASSERT_TRUE(joint->IsCreated());
    scene.RunFor(1);
    EXPECT_NEAR(part->GetTransform().Position().x, 3.0f, 0.02f);
    EXPECT_NEAR(part->GetTransform().Position().y, 2.0f, 0.02f) << "held up against gravity";
    joint->SetTarget({-1, 1});
    scene.RunFor(1);
    EXPECT_NEAR(part->GetTransform().Position().x, -1.0f, 0.02f);

    scene.Destroy(joint);
    scene.RunFor(0.5f);
    EXPECT_LT(part->GetTransform().Position().y, 0.5f) << "falls once released";
}

TEST_F(PhysicsTest, HingeKeepsBodiesTogetherWithinLimitsAndGoesWithItsBody) {
    Object* upper = Box("Upper", {0, 0}, {0.2f, 1}, RigidbodyType2D::Dynamic);
    auto* top = upper->AddComponent<physics::HingeJoint2D>();  // to the world, at the top
    top->SetAnchor({0, 0.5f});
    Object* lower = Box("Lower", {0, -1}, {0.2f, 1}, RigidbodyType2D::Dynamic);
    auto* knee = lower->AddComponent<physics::HingeJoint2D>();
    knee->SetConnectedBody(Rb(upper));
    knee->SetAnchor({0, 0.5f});
    knee->SetUseLimits(true);
    knee->SetLimits(-20, 20);
    ASSERT_TRUE(top->IsCreated());
    ASSERT_TRUE(knee->IsCreated());
    // The sideways push swings the lower part, so that the 20 degree limit is put to the test.
    Rb(lower)->SetVelocity({6, 0});
    float worst = 0;
    for (int i = 0; i < 180; ++i) {
        scene.Tick(Frame);
        // Both local points start at world (0, -0.5): the upper centre 0 - 0.5 and the lower
        // centre -1 + 0.5. Their distance is therefore how far the knee has come apart.
        Vec2 upperEnd = upper->GetTransform().TransformPoint({0, -0.5f});
        Vec2 lowerTop = lower->GetTransform().TransformPoint({0, 0.5f});
        worst = std::max(worst, Vec2::Distance(upperEnd, lowerTop));
        // Two degrees of slack, since a solver may overshoot a limit slightly. Checked every frame
        // because a brief overshoot would be gone by the end.
        EXPECT_LE(std::fabs(knee->JointAngle()), 22.0f) << "frame " << i;
    }
    EXPECT_LT(worst, 0.03f);
    Vec2 pin = upper->GetTransform().TransformPoint({0, 0.5f});
    EXPECT_NEAR(pin.x, 0.0f, 0.02f);
    EXPECT_NEAR(pin.y, 0.5f, 0.02f);

    scene.Destroy(upper);
    scene.Tick(Frame);
    EXPECT_FALSE(knee->IsCreated()) << "the joint goes with the connected body";
    scene.RunFor(1.5f);
    EXPECT_LT(lower->GetTransform().Position().y, -5.0f) << "and the lower part falls";

    // The joint Box2D dropped still leaves the world cleanly when its own object goes.
    scene.Destroy(lower);
    scene.Tick(Frame);
}

TEST_F(PhysicsTest, DistanceJointHoldsLengthAndJointsComeFromTemplates) {
    physics::RegisterComponents();
    // The joint comes before the body it connects to, which wakes later in the tree.
    auto doc = nlohmann::ordered_json::parse(R"({"version": 1, "root": {
        "name": "Chain", "children": [
            {"name": "Weight", "position": [1.5, 3],
             "components": [{"type": "DistanceJoint2D", "connectedBody": "Anchor"},
                            {"type": "Rigidbody2D", "mass": 2}, {"type": "CircleCollider2D", "radius": 0.2}]},
            {"name": "Anchor", "position": [0, 3],
             "components": [{"type": "Rigidbody2D", "bodyType": 2}, {"type": "CircleCollider2D", "radius": 0.1}]}]}})");
    Object* chain = scene.InstantiateJson(doc, nullptr, "inline");
    ASSERT_NE(chain, nullptr);
    Object* weight = chain->Find("Weight");
    auto* joint = weight->GetComponent<physics::DistanceJoint2D>();
    ASSERT_NE(joint, nullptr);
    EXPECT_TRUE(joint->IsCreated());
    // The template gives no length, so it comes from the starting positions: (1.5, 3) to (0, 3) is
    // 1.5.
    EXPECT_NEAR(joint->Distance(), 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Rb(weight)->Mass(), 2.0f);
    scene.RunFor(2);
    // Measured from the anchor's starting point, so this also fails if the anchor drifts.
    Vec2 d = weight->GetTransform().Position().XY() - Vec2{0, 3};
    EXPECT_NEAR(d.Length(), 1.5f, 0.02f) << "swings on a rigid rod";
    EXPECT_LT(weight->GetTransform().Position().y, 3.0f);
}
