// Props and ground traps meet the shipped zombie: it stands on belts and platforms, rides what it
// stands on only while it stands there (walking or not, and never through a wall), and spikes and
// the saw kill it on touch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actors/zombie_movement.h"
#include "objects/conveyor.h"
#include "objects/seesaw.h"
#include "objects/shuttle.h"
#include "traps_fixture.h"

namespace game::test {
namespace {

using engine::Object;
using engine::Vec2;

class CarryTest : public TrapsFixture {
protected:
    // A zombie that walks at `speed` (negative: left) from `feet`.
    Zombie* Walker(Vec2 feet, float speed) {
        Object* o = Spawn("Actors/Zombie", feet);
        auto* z = o->GetComponent<Zombie>();
        o->GetComponent<ZombieMovement>()->MoveSpeed = speed;
        return z;
    }
    Object* Wall(float x) {
        Object* w =
            Make(R"({"name": "Wall", "layer": "Ground", "components": [{"type": "BoxCollider2D", "size": [1, 4]}]})");
        w->GetTransform().SetPosition({x + 0.5f, 2});
        return w;
    }
    static Vec2 Feet(const Zombie* z) { return z->GetTransform().Position().XY(); }
    static Vec2 Velocity(const Zombie* z) { return z->GetObject().GetComponent<physics::Rigidbody2D>()->Velocity(); }
    int Ragdolls() {
        int n = 0;
        for (Object* o : level->Children()) n += o->Name() == "ZombieRagdoll";
        return n;
    }
};

struct StandCase {
    const char* prop;
    const char* moving;  // the part with the collider, "" for the root
    float top;           // of that part's collider above its origin
};

class StandOnPropTest : public CarryTest, public ::testing::WithParamInterface<StandCase> {};

// Props sit on the "Prop" layer: a walking zombie dropped on one lands on it, it does not fall
// through to the ground below.
TEST_P(StandOnPropTest, AWalkingZombieStandsOnIt) {
    const StandCase& c = GetParam();
    Object* prop = Spawn(c.prop, {0, 2});
    if (auto* belt = prop->GetComponent<Conveyor>()) belt->_speed = 0;
    if (auto* shuttle = prop->GetComponent<MoveRigidbody>()) shuttle->speed = 0;
    if (auto* turning = prop->GetComponent<Seesaw>()) turning->_rotateSpeed = 0;
    Object* part = *c.moving ? prop->Find(c.moving) : prop;
    Vec2 at = part->GetTransform().Position().XY();
    Zombie* z = Walker({at.x, 3}, 0.3f);
    Advance(1.0f);
    EXPECT_NEAR(Feet(z).y, at.y + c.top, 0.02f);
    EXPECT_FALSE(z->Died());
}

INSTANTIATE_TEST_SUITE_P(Props, StandOnPropTest,
                         ::testing::Values(StandCase{"Objects/Conveyor", "", 0.2f},
                                           StandCase{"Objects/ShuttlingPlatform", "Platform", 0.15f},
                                           StandCase{"Objects/TurningPlatform", "", 0.15f}),
                         [](const ::testing::TestParamInfo<StandCase>& p) {
                             std::string name = p.param.prop;
                             return name.substr(name.find('/') + 1);
                         });

// The belt drives the standing zombie at its speed; off the end it stops for good, and its body
// never keeps the belt's velocity.
TEST_F(CarryTest, ABeltCarriesAZombieOnlyWhileItStandsOnIt) {
    Spawn("Objects/Conveyor", {0, 0.2f});  // from -2 to 2, 2 units per second to the right
    Zombie* z = StandingZombie({-1, 0.4f}, 1);
    Advance(0.5f);
    EXPECT_NEAR(Feet(z).x, -1 + 2 * 0.5f, 0.1f) << "at the belt's speed, from the frame it finds the belt under it";
    EXPECT_NEAR(Feet(z).y, 0.4f, 1e-3);
    Advance(2.0f);
    float offAt = Feet(z).x;
    EXPECT_GT(offAt, 2.0f) << "carried to the end";
    EXPECT_LT(offAt, 2.6f) << "and no further once off it";
    Advance(1.0f);
    EXPECT_FLOAT_EQ(Feet(z).x, offAt);
    EXPECT_EQ(Velocity(z), (Vec2{0, 0}));
}

TEST_F(CarryTest, ABeltNeverCarriesAZombieThroughAWall) {
    Spawn("Objects/Conveyor", {0, 0.2f});
    Wall(1.0f);
    Zombie* walker = Walker({-1.5f, 0.4f}, 0.5f);
    Advance(3.0f);
    EXPECT_LE(Feet(walker).x + 0.35f, 1.0f + 1e-3) << "pressed against the wall";
    EXPECT_GT(Feet(walker).x, 0.4f);
    EXPECT_EQ(Velocity(walker), (Vec2{0, 0}));
}

// A shuttle going up and down carries a standing zombie on top of it; one going sideways carries
// a walking zombie, whose own steps add to the ride.
TEST_F(CarryTest, AMovingPlatformCarriesAStandingAndAWalkingZombie) {
    Object* lift = Spawn("Objects/ShuttlingPlatform", {-3, 1});
    lift->Find("Platform")->GetTransform().SetLocalPosition({0, 0, 0});
    lift->Find("Pos1")->GetTransform().SetLocalPosition({0, 0, 0});
    lift->Find("Pos2")->GetTransform().SetLocalPosition({0, 2, 0});
    Object* liftPlatform = lift->Find("Platform");
    Zombie* rider = StandingZombie({-3, 1.15f}, 1);

    Object* ferry = Spawn("Objects/ShuttlingPlatform", {4, 3});  // from x 2 to 6, 1.5 per second
    Object* ferryPlatform = ferry->Find("Platform");
    Zombie* walker = Walker({2, 3.15f}, 0.2f);

    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 240; ++i) {
        scene->Tick(FrameTime);
        float top = liftPlatform->GetTransform().Position().y + 0.15f;
        ASSERT_NEAR(Feet(rider).y, top, 0.03f) << "frame " << i;
        lowest = std::min(lowest, Feet(rider).y);
        highest = std::max(highest, Feet(rider).y);
        ASSERT_NEAR(Feet(walker).y, ferryPlatform->GetTransform().Position().y + 0.15f, 0.03f) << "frame " << i;
    }
    EXPECT_GT(highest - lowest, 1.9f) << "up and down the whole way";
    float ahead = Feet(walker).x - ferryPlatform->GetTransform().Position().x;
    EXPECT_NEAR(ahead, 0.2f * 4.0f, 0.05f) << "its own steps on top of the ride";
}

// A turning platform carries a zombie standing near its end round with it: up as that end rises.
TEST_F(CarryTest, ATurningPlatformCarriesAZombieRound) {
    Object* platform = Spawn("Objects/TurningPlatform", {0, 2});
    platform->GetComponent<Seesaw>()->_rotateSpeed = 20;
    Zombie* z = StandingZombie({1, 2.15f}, 1);
    Advance(1.0f);
    float turned = platform->GetTransform().Rotation() * 3.14159265f / 180;
    EXPECT_GT(turned, 0.3f);
    EXPECT_NEAR(Feet(z).y, 2 + 1 * std::sin(turned) + 0.15f * std::cos(turned), 0.12f);
    EXPECT_LT(Feet(z).x, 1.0f) << "round, not just up";
}

struct GroundTrapCase {
    const char* path;
    Vec2 at;
};

class GroundTrapTest : public CarryTest, public ::testing::WithParamInterface<GroundTrapCase> {};

TEST_P(GroundTrapTest, AZombieWalkingIntoItDies) {
    Spawn(GetParam().path, GetParam().at);
    Zombie* z = Walker({0, 0}, 1.5f);
    ASSERT_TRUE(RunUntil([&] { return z->Died(); }, 3.0f));
    EXPECT_EQ(z->TotalHit(), 1);
    EXPECT_EQ(Ragdolls(), 1) << "a trap's kill leaves a ragdoll";
}

INSTANTIATE_TEST_SUITE_P(Traps, GroundTrapTest,
                         ::testing::Values(GroundTrapCase{"Objects/Spikes", {2.5f, 0}},
                                           GroundTrapCase{"Objects/MovingTrap", {4.5f, 0.5f}}),
                         [](const ::testing::TestParamInfo<GroundTrapCase>& p) {
                             std::string name = p.param.path;
                             return name.substr(name.find('/') + 1);
                         });

}  // namespace
}  // namespace game::test
