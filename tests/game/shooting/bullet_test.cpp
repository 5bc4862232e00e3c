// Projectiles: straight flight, sticking in ground and borders, stuck copies, the hostage, bones.
#include "core/bullet.h"

#include <nlohmann/json.hpp>

#include "actors/zombie.h"
#include "core/charactor_stun.h"
#include "core/event_dispacher.h"
#include "core/event_name.h"
#include "platform/engine/json.h"
#include "platform/physics/collider2d.h"
#include "shooting_fixture.h"

namespace game::test {
namespace {

using engine::Vec2;

// Launches projectiles in a hand-built level without gravity, advances game time and reads back
// the body, the parent object and the level's state. Arrows go through Fire, which sets a
// direction; bones are instantiated in the tests themselves, because they are launched by a force
// passed to StartMove. StartLevel has to come first, since projectiles are parented to the current
// level, and calling it again gives each looped case a fresh level.
class BulletTest : public ShootingFixture {
protected:
    // An arrow from the real template at `from`, launched along `dir` (it waits one frame loaded).
    Bullet& Fire(const char* templ, Vec2 from, Vec2 dir) {
        engine::Object* o = scene->Instantiate(templ, &Lvl().GetObject());
        o->GetTransform().SetPosition({from.x, from.y, 0});
        Frame();
        Bullet& b = *o->GetComponent<Bullet>();
        // The direction has to be set before StartMove, which turns the arrow along it. The zero
        // force is enough because an arrow's speed comes from its direction.
        b.MoveDirection = dir;
        b.StartMove({0, 0});
        return b;
    }
    // Builds the JSON of a box 0.5 wide and 4 high centred at (x, 0), so x = 3 puts its near face
    // at 2.75. `extra` lands inside the components array after the collider, so it must begin with
    // a comma.
    static std::string Box(const char* name, const char* layer, float x, const char* extra = "") {
        return std::string(R"({"name": ")") + name + R"(", "layer": ")" + layer + R"(", "position": [)" +
               std::to_string(x) + R"(, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 4]})" + extra + "]}";
    }
};

TEST_F(BulletTest, ArrowKeepsTenUnitsPerSecondEveryStepUntilItSticks) {
    for (const char* layer : {"Ground", "Border"}) {
        StartLevel(Box("Block", layer, 3));
        Bullet& arrow = Fire("Actors/Arrow", {0, 0}, {1, 0});
        // At 10 units per second the arrow has gone about 1 unit, still well short of the face at
        // 2.75.
        Advance(0.1f);
        EXPECT_NEAR(arrow.Rb->Velocity().x, 10, 1e-4f) << layer;
        EXPECT_NEAR(arrow.Rb->Velocity().y, 0, 1e-4f) << layer;
        // Half a second in all would carry a free arrow 5 units, past the block, so by now it must
        // have hit.
        Advance(0.4f);
        ASSERT_TRUE(arrow.IsStick) << layer;
        EXPECT_EQ(arrow.Rb->BodyType(), physics::RigidbodyType2D::Kinematic) << layer;
        EXPECT_EQ(arrow.Rb->Velocity(), (Vec2{0, 0})) << layer;
        float x = arrow.GetTransform().Position().x;
        EXPECT_GT(x, 2.0f) << layer;
        EXPECT_LT(x, 3.0f) << layer;
        Advance(0.5f);
        // Compared exactly, not within a tolerance: a stuck arrow may not creep at all.
        EXPECT_EQ(arrow.GetTransform().Position().x, x) << layer;
        EXPECT_EQ(arrow.GetObject().Parent(), &Lvl().GetObject()) << layer;  // stuck in place, no new parent
    }
}

TEST_F(BulletTest, LaunchSpeedFollowsTheTurnedRightAxisAndAZeroDirectionStaysPut) {
    struct Case {
        Vec2 dir, velocity;
    };
    StartLevel();
    // The last case expects 10 to the right at launch: a zero direction gives nothing to turn
    // towards, so the right axis still points along +x.
    for (Case c : {Case{{1, 0}, {10, 0}}, Case{{0, 1}, {0, 10}}, Case{{-1, 0}, {-10, 0}}, Case{{0, 0}, {10, 0}}}) {
        Bullet& arrow = Fire("Actors/Arrow", {0, 0}, c.dir);
        Vec2 v = arrow.Rb->Velocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-4f) << c.dir.x << "," << c.dir.y;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-4f) << c.dir.x << "," << c.dir.y;
        if (c.dir == Vec2{}) {
            // Every step sets the speed from the direction again, so the arrow never leaves.
            Advance(0.2f);
            EXPECT_EQ(arrow.Rb->Velocity(), (Vec2{0, 0}));
            EXPECT_NEAR(arrow.GetTransform().Position().x, 0, 1e-4f);
        }
        // The level is started once for all cases, so each arrow is removed before the next one
        // starts from the same point.
        arrow.DestroyBullet();
    }
}

// The listener is a plain function that captures nothing, so it reports through these globals; a
// test has to reset the count before it launches.
int stickDispatches = 0;
engine::Object* lastStuck = nullptr;
void CountStick(engine::Object* o) {
    ++stickDispatches;
    lastStuck = o;
}

TEST_F(BulletTest, StickObjectLeavesOneStuckCopyAtTheContactOrientedLikeTheArrow) {
    StartLevel(Box("Plank", "Default", 3, R"(, {"type": "BulletCollisionStick"})"));
    // BulletCollisionStick has no trigger of its own here: make the plank's box one.
    engine::Object* plank = Lvl().GetObject().Find("Plank");
    plank->GetComponent<physics::Collider2D>()->SetIsTrigger(true);
    auto listener = Callback<engine::Object*>::Of(&CountStick);
    EventDispacher<engine::Object*>::AddListener(EventName::OnChangeStickTarget, listener);
    stickDispatches = 0;
    // The slope gives the arrow a rotation of about 11 degrees, so a copy left unrotated would
    // fail the check. It rises only about 0.55 by the plank's face, well within the box's half
    // height of 2.
    Vec2 dir = Vec2{1, 0.2f}.Normalized();
    // Held by Ref because the arrow is gone once it sticks, and the Ref then tests false. Its
    // rotation is read before the flight for the same reason.
    engine::Ref<Bullet> arrow = &Fire("Actors/Arrow", {0, 0}, dir);
    float rotation = arrow->GetTransform().Rotation();
    Advance(0.5f);
    // Removed before the checks: a failing ASSERT leaves the test at once and would keep the
    // listener registered for later tests.
    EventDispacher<engine::Object*>::RemoveListener(EventName::OnChangeStickTarget, listener);

    EXPECT_FALSE(arrow);
    ASSERT_EQ(stickDispatches, 1);
    ASSERT_NE(plank->Find("ArrowStick"), nullptr);
    EXPECT_EQ(lastStuck, plank->Find("ArrowStick"));
    EXPECT_NEAR(lastStuck->GetTransform().Rotation(), rotation, 1e-3f);
    // The arrow's box point nearest the plank's centre: on its leading end, short of the plank.
    engine::Vec3 p = lastStuck->GetTransform().Position();
    EXPECT_GT(p.x, 2.3f);
    EXPECT_LT(p.x, 3.0f);
}

// A thrower's bone has no stuck copy: caught by a plank's arrow catcher, it stops there itself,
// where it used to ask for a template with no name and log an error.
TEST_F(BulletTest, ABoneCaughtByAnArrowCatcherStopsThereWithoutAnError) {
    StartLevel(Box("Plank", "Default", 3, R"(, {"type": "BulletCollisionStick"})"));
    engine::Object* plank = Lvl().GetObject().Find("Plank");
    plank->GetComponent<physics::Collider2D>()->SetIsTrigger(true);
    // Capturing starts before the bone is created, so messages from its loading are checked as
    // well as those from the catch.
    engine::LogCapture log;
    engine::Object* o = scene->Instantiate("Actors/Bone", &Lvl().GetObject());
    o->GetTransform().SetPosition({0, 0, 0});
    Frame();
    engine::Ref<Bullet> bone = o->GetComponent<Bullet>();
    bone->Rb->SetGravityScale(0);
    bone->StartMove({600, 0});  // about 12 units per second to the right
    // Uncaught, the bone would cover about 6 units in this time, twice the distance to the plank's
    // centre.
    Advance(0.5f);
    ASSERT_TRUE(bone);
    EXPECT_TRUE(bone->IsStick);
    // The bone itself becomes the plank's child, where an arrow would leave a separate copy there
    // and disappear.
    EXPECT_EQ(bone->GetObject().Parent(), plank);
    EXPECT_LT(bone->GetTransform().Position().x, 3.0f);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("RESOURCES"), std::string::npos) << line;
}

TEST_F(BulletTest, ArrowIntoTheHostageLosesTheLevelOnce) {
    StartLevel(Box("Girl", "Hostage", 3, R"(, {"type": "Girl"})"));
    Bullet& arrow = Fire("Actors/Arrow", {0, 0}, {1, 0});
    Advance(0.5f);
    EXPECT_TRUE(Lvl().IsLose());
    EXPECT_EQ(Gc().currentState, GameController::State::Menu);
    EXPECT_FALSE(arrow.IsStick);  // the arrow flies on
}

TEST_F(BulletTest, StuckArrowIgnoresTheHostageWalkingIntoIt) {
    StartLevel(Box("Ground", "Ground", 3));
    Bullet& arrow = Fire("Actors/Arrow", {0, 0}, {1, 0});
    Advance(0.5f);
    ASSERT_TRUE(arrow.IsStick);
    // The hostage is added only after the arrow has stuck, centred on the arrow's own position so
    // that the two overlap from the start.
    scene->InstantiateJson(
        engine::Json::parse(R"({"version": 1, "root": )" +
                            Box("Girl", "Hostage", arrow.GetTransform().Position().x, R"(, {"type": "Girl"})") + "}"),
        &Lvl().GetObject(), "hostage");
    Advance(0.2f);
    EXPECT_FALSE(Lvl().IsLose());
}

TEST_F(BulletTest, BoneStunsTheArcherOnContact) {
    StartLevel();
    auto* stun = Lvl().GetObject().GetComponentInChildren<CharactorStun>();
    engine::Vec3 target = stun->GetTransform().Position();
    engine::Object* o = scene->Instantiate("Actors/Bone", &Lvl().GetObject());
    // Three units away at about 12 units per second takes a quarter of a second, so the one second
    // below leaves ample time for the contact.
    o->GetTransform().SetPosition({target.x + 3, target.y + 0.75f, 0});
    Frame();
    Bullet& bone = *o->GetComponent<Bullet>();
    bone.Rb->SetGravityScale(0);
    bone.StartMove({-600, 0});  // one step of this force: about 12 units per second to the left
    Advance(1.0f);
    // On contact the bone is switched off, not left flying or stuck.
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_TRUE(Archer().IsStun);
    EXPECT_TRUE(stun->_skeletonAnim->GetObject().ActiveSelf());
}

TEST_F(BulletTest, ABoneStopsInGroundAndLosesOnTheHostageButNeverHurtsAZombie) {
    struct Case {
        const char* name;
        std::string level;
    };
    const Case cases[] = {
        {"ground", Box("Ground", "Ground", 1.5f)},
        {"hostage", Box("Girl", "Hostage", 1.5f, R"(, {"type": "Girl"})")},
        {"zombie", R"({"template": "Actors/Zombie", "name": "Z", "position": [1.5, -0.95],
                       "components": [{"type": "Zombie", "_isMove": false}]})"},
    };
    for (const Case& c : cases) {
        StartLevel(c.level);
        engine::Object* o = scene->Instantiate("Actors/Bone", &Lvl().GetObject());
        o->GetTransform().SetPosition({0, 0, 0});
        Frame();
        Bullet& bone = *o->GetComponent<Bullet>();
        bone.Rb->SetGravityScale(0);
        bone.StartMove({600, 0});  // about 12 units per second to the right
        Advance(0.5f);
        std::string name = c.name;
        // Comparing with the case name checks both ways: the bone must stick in the ground and
        // must not stick in the hostage or the zombie. The next line does the same for losing.
        EXPECT_EQ(bone.IsStick, name == "ground") << name;
        EXPECT_EQ(Lvl().IsLose(), name == "hostage") << name;
        if (name == "zombie") {
            Zombie& z = *Lvl().GetObject().Find("Z")->GetComponent<Zombie>();
            EXPECT_FALSE(z.Died());
            EXPECT_EQ(z._hitPoint, 1);
        }
    }
}

TEST_F(BulletTest, OnlyListedZombiesDecideTheWin) {
    struct Case {
        bool listSecond;
        bool won;
    };
    // With only Z1 listed, its death wins although Z2 lives; with both listed, the living Z2 holds
    // the win back.
    for (Case c : {Case{false, true}, Case{true, false}}) {
        StartLevel(R"({"template": "Actors/Zombie", "name": "Z1", "position": [2, -0.95],
                       "components": [{"type": "Zombie", "_isMove": false}]},
                      {"template": "Actors/Zombie", "name": "Z2", "position": [-2, -0.95],
                       "components": [{"type": "Zombie", "_isMove": false}]})");
        engine::Object& root = Lvl().GetObject();
        Zombie* z1 = root.Find("Z1")->GetComponent<Zombie>();
        Zombie* z2 = root.Find("Z2")->GetComponent<Zombie>();
        Lvl().zombies = {z1};
        if (c.listSecond) Lvl().zombies.push_back(z2);
        Fire("Actors/Arrow", {0, 0}, {1, 0});  // kills Z1 only; Z2 stands behind the archer
        // The arrow reaches Z1 after roughly 0.2 s, so about 0.3 s of the win's one-second wait
        // has passed here and about 1.3 s after the next advance.
        Advance(0.5f);
        ASSERT_TRUE(z1->Died()) << c.listSecond;
        ASSERT_FALSE(z2->Died()) << c.listSecond;
        EXPECT_FALSE(Lvl().IsWin()) << "the win waits a second";
        Advance(1.0f);
        EXPECT_EQ(Lvl().IsWin(), c.won) << c.listSecond;
    }
}

TEST_F(BulletTest, ArrowThroughTwoZombiesKillsBothAndTheLevelIsWonASecondLater) {
    // Hit boxes sit 0.95 above the zombie's feet: the arrow flies at that height.
    StartLevel(R"({"template": "Actors/Zombie", "name": "Z1", "position": [2, -0.95],
                   "components": [{"type": "Zombie", "_isMove": false}]},
                  {"template": "Actors/Zombie", "name": "Z2", "position": [3.5, -0.95],
                   "components": [{"type": "Zombie", "_isMove": false}]})");
    engine::Object& root = Lvl().GetObject();
    // The win is decided by this list, so both zombies have to be entered by hand.
    Lvl().zombies = {root.Find("Z1")->GetComponent<Zombie>(), root.Find("Z2")->GetComponent<Zombie>()};
    Fire("Actors/Arrow", {0, 0}, {1, 0});
    // Enough for 6 units of flight, past Z2 at 3.5, so the arrow must go on after killing Z1. Z2
    // dies at about 0.35 s, which leaves the win still pending here.
    Advance(0.6f);
    EXPECT_TRUE(Lvl().zombies[0]->Died());
    EXPECT_TRUE(Lvl().zombies[1]->Died());
    EXPECT_FALSE(Lvl().IsWin());
    Advance(1.0f);
    EXPECT_TRUE(Lvl().IsWin());
}

}  // namespace
}  // namespace game::test
