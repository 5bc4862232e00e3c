// Moving and physical props: shuttles (by transform and by body), conveyors, turning platforms,
// chains cut by arrows, and the small followers.
#include <gtest/gtest.h>

#include "objects/body_followers.h"
#include "objects/conveyor.h"
#include "objects/shuttle.h"
#include "platform/physics/hinge_joint2d.h"
#include "traps_fixture.h"

namespace game::test {
namespace {

using engine::Object;
using engine::Vec2;

// Checks moving props by spawning shipped templates or small JSON objects into the hand-built
// level and letting time run. The first test calls the shuttle's step function directly; the
// others go through frames and physics steps and then read positions, velocities and component
// fields. RunUntil waits for a state with a time limit, while Advance runs a fixed time, so the
// limits must stay longer than the motion they wait for. Fields that a component reads on start or
// on enable have to be set before time runs or the object is activated.
class PropsTest : public TrapsFixture {};

TEST(ShuttleStep, LandsOnTheEndWhenTheStepReachesIt) {
    struct Case {
        Vec2 p, t;
        float s;
        Vec2 next;
    };
    // The way from (0,0) to (3,4) is 5 long. A step of 5 or 9 lands on the end, and 2.5 goes half
    // way to (1.5, 2). Start equal to target must give the start back instead of dividing by a
    // zero length. A negative step is not clamped: -5 goes backwards along (0.6, 0.8) to (-3, -4).
    for (Case c : {Case{{0, 0}, {0, 0}, 1, {0, 0}}, Case{{0, 0}, {3, 4}, 5, {3, 4}}, Case{{0, 0}, {3, 4}, 9, {3, 4}},
                   Case{{0, 0}, {3, 4}, 2.5f, {1.5f, 2}}, Case{{0, 0}, {3, 4}, -5, {-3, -4}}}) {
        Vec2 next = Shuttle::StepTowards(c.p, c.t, c.s);
        EXPECT_NEAR(next.x, c.next.x, 1e-5) << c.s;
        EXPECT_NEAR(next.y, c.next.y, 1e-5) << c.s;
    }
}

// The template's saw: from -1.5 to 1.5 at 2 units per second, mirrored at each end.
TEST_F(PropsTest, ATransformShuttleWaitsItsDelayThenTurnsAtEachEndMirroringItsSprite) {
    Object* root = Spawn("Objects/MovingTrap", {0, 3});
    auto* shuttle = root->GetComponent<MoveTrap>();
    shuttle->timeDelay = 1;
    Object* saw = root->Find("Saw");
    // The odd depth scale of 5 is there to be lost: the expected scales after each turn have z at
    // 0, so mirroring writes the whole scale and keeps only x and y.
    saw->GetTransform().SetLocalScale({1, 1, 5});
    // The two advances straddle the delay of 1 second: at 0.95 no target is chosen yet, at 1.05
    // the saw is under way to pos2.
    Advance(0.95f);
    EXPECT_FALSE(shuttle->target);
    EXPECT_FLOAT_EQ(saw->GetTransform().Position().x, -1.5f);
    Advance(0.1f);
    EXPECT_EQ(shuttle->target, shuttle->pos2);
    EXPECT_EQ(shuttle->trapMove.Get(), saw) << "the first child moves when none is set";
    EXPECT_GT(saw->GetTransform().Position().x, -1.5f);

    // The way is 3 units at 2 per second, 1.5 seconds, so the limit of 2 leaves room. The target
    // flips in the step that arrives, which is why the position can be compared exactly here.
    ASSERT_TRUE(RunUntil([&] { return shuttle->target == shuttle->pos1; }, 2.0f));
    EXPECT_FLOAT_EQ(saw->GetTransform().Position().x, 1.5f) << "lands exactly on the end point";
    EXPECT_EQ(saw->GetTransform().LocalScale(), (engine::Vec3{-1, 1, 0}));
    ASSERT_TRUE(RunUntil([&] { return shuttle->target == shuttle->pos2; }, 2.0f));
    EXPECT_FLOAT_EQ(saw->GetTransform().Position().x, -1.5f);
    EXPECT_EQ(saw->GetTransform().LocalScale(), (engine::Vec3{1, 1, 0}));
}

// A step longer than the way left lands the body on the end point; it turns one step later.
TEST_F(PropsTest, ABodyShuttleLandsOnTheEndAndTurnsOneStepAfter) {
    Object* root = Spawn("Objects/ShuttlingPlatform", {0, 3});
    auto* shuttle = root->GetComponent<MoveRigidbody>();
    // At this speed a single step is longer than the whole 4 units between -2 and 2, so the first
    // x above 0 is already the landing.
    shuttle->speed = 1000;
    Object* platform = root->Find("Platform");
    ASSERT_TRUE(RunUntil([&] { return platform->GetTransform().Position().x > 0; }, 0.5f));
    EXPECT_NEAR(platform->GetTransform().Position().x, 2, 1e-4);
    EXPECT_EQ(shuttle->target, shuttle->pos2) << "the step that arrives still sees the old place";
    Advance(0.02f);
    EXPECT_EQ(shuttle->target, shuttle->pos1);
    Advance(0.02f);
    EXPECT_NEAR(platform->GetTransform().Position().x, -2, 1e-4);
}

// The conveyor remembers bodies rather than current contacts. Contact with any body that is not a
// border sets the belt's speed on the whole remembered list, including bodies that have long left
// the belt.
TEST_F(PropsTest, AConveyorDrivesEveryBodyThatEverTouchedItButNotForBorders) {
    Object* belt = Spawn("Objects/Conveyor", {0, 1});
    auto* conveyor = belt->GetComponent<Conveyor>();
    auto drop = [&](const char* layer, float x) {
        Object* o = Make(std::string(R"({"name": "Crate", "layer": ")") + layer + R"(", "components": [
            {"type": "Rigidbody2D", "freezeRotation": true}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}]})");
        o->GetTransform().SetPosition({x, 1.6f});
        return o->GetComponent<physics::Rigidbody2D>();
    };
    physics::Rigidbody2D* first = drop("Prop", -1.5f);
    ASSERT_TRUE(RunUntil([&] { return first->Velocity().x == conveyor->_speed; }, 1.0f));

    // It leaves the belt and drifts to a stop far away.
    first->SetGravityScale(0);
    // Gravity is off and the velocity is zeroed along with the move, so any later x velocity on
    // this body can only come from the conveyor.
    first->GetTransform().SetPosition({10, 6});
    first->SetVelocity({0, 0});
    Advance(0.2f);
    EXPECT_EQ(first->Velocity().x, 0);

    physics::Rigidbody2D* border = drop("Border", 0);
    Advance(0.6f);
    EXPECT_EQ(first->Velocity().x, 0) << "a border on the belt drives nothing";
    EXPECT_NEAR(border->Velocity().x, 0, 1e-3);
    // The body that left is still listed, and the border was never added.
    EXPECT_EQ(conveyor->_rigides.size(), 1u);

    drop("Prop", 0.8f);
    // The first body is still at its far place without touching anything; the new crate's contact
    // is what gives it the belt speed again.
    ASSERT_TRUE(RunUntil([&] { return first->Velocity().x == conveyor->_speed; }, 1.0f))
        << "driven again as soon as another body touches the belt";
    EXPECT_EQ(conveyor->_rigides.size(), 2u);
}

TEST_F(PropsTest, ATurningPlatformTurnsAtItsRate) {
    Object* platform = Spawn("Objects/TurningPlatform", {0, 3});
    Advance(1.0f);
    // The rate is 45 degrees per second; the tolerance of 1 degree allows for roughly 0.02 seconds
    // of stepping error.
    EXPECT_NEAR(platform->GetTransform().Rotation(), 45, 1.0f);
}

// An arrow through the middle link cuts it and the weight's hinge: the weight falls, the top
// link still hangs.
TEST_F(PropsTest, AnArrowCutsTheChainAndWhatHungOnItFalls) {
    // Made in place, as a level makes it: the hinges pin the chain where it is made.
    Object* holder = Make(R"({"name": "Holder", "position": [0, 5]})");
    Object* chain = scene->Instantiate("Objects/Chain", holder);
    Object* link1 = chain->Find("Link1");
    Object* link2 = chain->Find("Link2");
    Object* weight = chain->Find("Weight");
    // These are Refs and not raw pointers because the hinges are destroyed during the test: a Ref
    // then tests false, where a raw pointer would dangle.
    engine::Ref<physics::HingeJoint2D> top = link1->GetComponent<physics::HingeJoint2D>();
    engine::Ref<physics::HingeJoint2D> middle = link2->GetComponent<physics::HingeJoint2D>();
    engine::Ref<physics::HingeJoint2D> hook = weight->GetComponent<physics::HingeJoint2D>();
    Advance(1.0f);
    float hangingAt = weight->GetTransform().Position().y;
    EXPECT_GT(hangingAt, 2.5f) << "the chain holds the weight up";

    // The arrow starts at the height link2 has after a second of hanging, not at its template
    // height, so that a level shot meets it.
    Shoot({-3, link2->GetTransform().Position().y}, {1, 0});
    ASSERT_TRUE(RunUntil([&] { return !middle; }, 1.0f));
    EXPECT_FALSE(hook) << "the listed hinge goes too";
    EXPECT_TRUE(top);
    Advance(1.0f);
    EXPECT_LT(weight->GetTransform().Position().y, 0.6f) << "on the ground";
    EXPECT_NEAR(link1->GetTransform().Position().y, 4.7f, 0.1f) << "still hanging";
}

TEST_F(PropsTest, FollowersActWhenEnabled) {
    // A body that starts falling when shown.
    Object* faller = Make(R"({"name": "Faller", "active": false, "position": [0, 4], "components": [
        {"type": "Rigidbody2D", "bodyType": 1}, {"type": "BoxCollider2D", "size": [0.4, 0.4]},
        {"type": "ActiveRigidbodyOnEnable", "_rigidbody": "."}]})");
    // A body glued to another.
    Object* pair = Make(R"({"name": "Pair", "children": [
        {"name": "Target", "position": [0, 6], "components": [{"type": "Rigidbody2D", "bodyType": 1}]},
        {"name": "Glued", "position": [2, 6], "components": [{"type": "Rigidbody2D", "bodyType": 1},
            {"type": "FixedPosition", "_myRigid": "Glued", "_targetRigid": "Target"}]}]})");
    // Snap and facing, taken from a mirrored object.
    Object* leader = Make(R"({"name": "Leader", "position": [3, 2], "scale": [-2, 1, 1]})");
    // Created inactive because the follower acts at the moment it is enabled; its leader has to be
    // assigned before that.
    Object* snapper = Make(R"({"name": "Snapper", "active": false, "components": [{"type": "ObjectFollower"}]})");
    snapper->GetComponent<ObjectFollower>()->followeObj = leader;
    Object* facer =
        Make(R"({"name": "Facer", "active": false, "scale": [1, 2, 1], "components": [{"type": "FollowScale"}]})");
    facer->GetComponent<FollowScale>()->followScaleObj = leader;

    faller->SetActive(true);
    snapper->SetActive(true);
    facer->SetActive(true);
    EXPECT_FALSE(faller->GetComponent<physics::Rigidbody2D>()->IsKinematic());
    EXPECT_EQ(snapper->GetTransform().Position(), (engine::Vec3{3, 2, 0}));
    // Only the sign of the leader's x scale is taken, not its size: -2 turns the facer's 1 into
    // -1, and y and z stay. The sign is applied to the current scale, so enabling twice brings x
    // back to 1.
    EXPECT_EQ(facer->GetTransform().LocalScale(), (engine::Vec3{-1, 2, 1}));
    facer->SetActive(false);
    facer->SetActive(true);
    EXPECT_EQ(facer->GetTransform().LocalScale(), (engine::Vec3{1, 2, 1})) << "mirrored again";

    // Glued started 2 units to the right of its target, yet it ends at the target's own position
    // (1, 7): the starting offset is not kept.
    pair->Find("Target")->GetTransform().SetPosition({1, 7});
    Advance(0.1f);
    EXPECT_LT(faller->GetTransform().Position().y, 4);
    EXPECT_NEAR(pair->Find("Glued")->GetTransform().Position().x, 1, 1e-3);
    EXPECT_NEAR(pair->Find("Glued")->GetTransform().Position().y, 7, 1e-3);
}

}  // namespace
}  // namespace game::test
