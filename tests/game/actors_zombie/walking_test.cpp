// Where the shipped zombies walk: walls and overhangs stop them, slopes do not; a level's
// "ReverseDirection" marker turns them and nothing else notices it; the aim line stops at zombies,
// the hostage, the ground and the borders without those stops changing any physics.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "actors/girl.h"
#include "actors/zombie.h"
#include "actors/zombie_movement.h"
#include "actors/zombie_ragdoll.h"
#include "core/prediction_manager.h"
#include "platform/engine/json.h"
#include "platform/physics/polygon_collider2d.h"
#include "zombie_fixture.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec2;

// The helpers below add to the level whose floor ZombieTest::SetUp has already laid. Both parent
// what they make to that level, so a test only has to destroy an object itself when a later case
// needs its place free.
class WalkingTest : public test::ZombieTest {
protected:
    // Makes a bare polygon on a named layer. No position is set, so the points alone say where the
    // shape lies, and the cases below write them as level coordinates.
    Object* Shape(const char* name, std::vector<Vec2> points, const char* layer) {
        Object* o = scene->CreateObject(name, level);
        o->SetLayer(engine::Layers::NameToLayer(layer));
        o->AddComponent<physics::PolygonCollider2D>()->SetPoints(std::move(points));
        return o;
    }
    // Builds a one-object document around the template and instantiates it. The path goes into the
    // JSON text unescaped, so it must hold no quote or backslash. Ground at {0, 0.5} with size
    // {1.5, 1} spans x from -0.75 to 0.75 and y from 0 to 1.
    Object* FromTemplate(const char* path, Vec2 at, Vec2 size) {
        // As a level places it: the template with its collider resized.
        auto doc = engine::Json::parse(std::string(R"({"version": 1, "root": {"template": ")") + path +
                                       R"(", "position": [)" + std::to_string(at.x) + "," + std::to_string(at.y) +
                                       R"(], "components": [{"type": "BoxCollider2D", "size": [)" +
                                       std::to_string(size.x) + "," + std::to_string(size.y) + "]}]}}");
        return scene->InstantiateJson(doc, level, "test");
    }
};

// Every case puts one shape in the way of a fresh zombie and judges it by where it stands after
// three seconds. At 1.5 units a second an unhindered walk would cover 4.5 units, well past the
// face at x = 1.5.
TEST_F(WalkingTest, WallsAndOverhangsStopAZombieAndSlopesDoNot) {
    struct Case {
        const char* name;
        std::vector<Vec2> shape;  // in front of a zombie walking right from x = 0
        const char* layer;
        bool climbs;
    };
    // The overhang's foot is at x = 1.5 but its top reaches back to x = 1.0, so its face leans
    // towards the zombie. The slope rises 2.6 over 4.5 units, an angle whose tangent is 0.578, or
    // about 30 degrees. With some 3 units of the walk left at its foot, the zombie gains more than
    // the 1.0 in height the test asks for.
    for (const Case& k : {Case{"wall", {{1.5f, 0}, {3, 0}, {3, 3}, {1.5f, 3}}, "Ground", false},
                          Case{"border", {{1.5f, 0}, {3, 0}, {3, 6}, {1.5f, 6}}, "Border", false},
                          Case{"overhang", {{1.5f, 0}, {3, 0}, {3, 3}, {1.0f, 3}}, "Ground", false},
                          Case{"slope of 30 degrees", {{1.5f, 0}, {6, 0}, {6, 2.6f}}, "Ground", true}}) {
        SCOPED_TRACE(k.name);
        Object* block = Shape("Block", k.shape, k.layer);
        Zombie* z = SpawnZombie("Actors/Zombie", {0, 0});
        z->_movement->MoveSpeed = 1.5f;
        Advance(3.0f);
        engine::Vec3 at = z->GetTransform().Position();
        if (k.climbs) {
            EXPECT_GT(at.y, 1.0f);
        } else {
            EXPECT_LT(at.y, 0.05f) << "it does not walk up";
            EXPECT_LT(at.x, 1.5f) << "it stops at the face";
        }
        // The next case uses the same ground, so this case's block and zombie must both be gone
        // before it starts.
        scene->Destroy(block);
        scene->Destroy(&z->GetObject());
        Advance(0.02f);
    }
}

// The sign of MoveSpeed is the walking direction, so a turn shows as 1.5 becoming -1.5. Two
// seconds without a turn would take the zombie to x = 3, beyond the marker at x = 2; turned, it
// has to be left of 1.9.
TEST_F(WalkingTest, TheReverseDirectionMarkerTurnsZombiesAndNothingElse) {
    Object* marker = scene->Instantiate("Objects/ReverseDirection", level);
    ASSERT_NE(marker, nullptr);
    marker->GetTransform().SetPosition(Vec2{2, 1});
    EXPECT_TRUE(marker->CompareTag("ReverseDirection"));
    Zombie* z = SpawnZombie("Actors/Zombie", {0, 0});
    z->_movement->MoveSpeed = 1.5f;
    // The piece starts above the marker, on the same x. If the marker were solid to it, the piece
    // would come to rest on top and stay above the 0.4 checked below.
    Object* piece = scene->Instantiate("Actors/ZombiePieceHead", level);
    piece->GetTransform().SetPosition(Vec2{2, 2.5f});  // falls through the marker
    Advance(2.0f);
    EXPECT_FLOAT_EQ(z->_movement->MoveSpeed, -1.5f);
    EXPECT_LT(z->GetTransform().LocalScale().x, 0) << "it faces the way back";
    EXPECT_LT(z->GetTransform().Position().x, 1.9f);
    EXPECT_LT(piece->GetTransform().Position().y, 0.4f) << "a piece falls through it to the floor";
}

TEST_F(WalkingTest, TheAimLineStopsAtZombiesTheHostageTheGroundAndTheBorders) {
    Object* ground = FromTemplate("Objects/Ground", {0, 0.5f}, {1.5f, 1});
    Object* border = FromTemplate("Objects/Border", {-4, 3}, {0.4f, 12});
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(border, nullptr);
    Zombie* zombie = SpawnZombie("Actors/Zombie", {3, 0});
    // Both zombies are held still, because the expected end points are worked out from the
    // positions they are spawned at.
    zombie->_isMove = false;
    Zombie* boss = SpawnZombie("Actors/ZombieBoss", {3, 3});
    boss->_isMove = false;
    Object* girl = scene->Instantiate("Actors/Girl", level);
    girl->GetTransform().SetPosition(Vec2{-3, 0});
    Advance(0.1f);
    Object* from = scene->CreateObject("From", level);
    from->GetTransform().SetPosition(Vec2{0, 1.5f});
    PredictionManager& line = *PredictionManager::instance;
    struct Case {
        const char* what;
        Vec2 direction;
        Vec2 end;  // where the path must end
        float tolerance;
    };
    // Each end is the target's near face, with y following the direction's slope from the start at
    // {0, 1.5}. The boss at x = 3 is met 0.525 early, at x = 2.475, where the line has risen 0.9 *
    // 2.475 to about 3.73. The border is centred on -4 and 0.4 wide, so its face is at -3.8. The
    // ground's top is at 0.5 + 0.5 = 1.
    for (const Case& k :
         {Case{"zombie", {1, 0}, {3 - 0.4f, 1.5f}, 0.02f},
          Case{"boss", {1, 0.9f}, {3 - 0.525f, 1.5f + 0.9f * 2.475f}, 0.05f},
          Case{"hostage", {-1, -0.1f}, {-3 + 0.25f, 1.5f - 0.275f}, 0.02f}, Case{"ground", {0, -1}, {0, 1}, 0.02f},
          Case{"border", {-1, 0.6f}, {-3.8f, 1.5f + 0.6f * 3.8f}, 0.02f}}) {
        SCOPED_TRACE(k.what);
        line.DirectionLine(k.direction.Normalized(), from);
        // The assertion guards back() below, which needs a point to return. Exactly two points
        // means a start and an end; a bounce on the way would add a third.
        ASSERT_GE(line.lineList.size(), 2u);
        EXPECT_EQ(line.lineList.size(), 2u) << "no reflection before it";
        engine::Vec3 end = line.lineList.back();
        EXPECT_NEAR(end.x, k.end.x, k.tolerance);
        EXPECT_NEAR(end.y, k.end.y, k.tolerance);
    }
}

TEST_F(WalkingTest, LineStopsChangeNoPhysics) {
    FromTemplate("Objects/Ground", {0, 0.5f}, {1.5f, 1});
    Zombie* z = SpawnZombie("Actors/Zombie", {3, 0});
    z->_isMove = false;
    // Two hit points let the zombie survive the arrow, so the hit is counted on a living target.
    z->_hitPoint = 2;
    Object* ragdoll = scene->Instantiate("Actors/ZombieRagdoll", level);
    ragdoll->GetTransform().SetPosition(Vec2{-3, 0});
    auto* parts = ragdoll->GetComponent<ZombieRagdoll>();
    // No death made this ragdoll, so its parts are tied to a zombie by hand.
    for (auto& part : parts->_ragdolls) part->Zombie = z;
    // An arrow across the zombie's line stop hits the zombie; one into the floor sticks at its face.
    Object* arrow = scene->Instantiate("Actors/Arrow", level);
    arrow->GetTransform().SetPosition(Vec2{1.5f, 1.5f});
    auto* bullet = arrow->GetComponent<Bullet>();
    bullet->MoveDirection = {1, 0};
    bullet->StartMove({0, 0});
    Object* down = scene->Instantiate("Actors/Arrow", level);
    down->GetTransform().SetPosition(Vec2{0, 3});
    // The arrow is turned to point down, in line with its MoveDirection of {0, -1}.
    down->GetTransform().SetRotation(-90);
    auto* downBullet = down->GetComponent<Bullet>();
    downBullet->MoveDirection = {0, -1};
    downBullet->StartMove({0, 0});
    Advance(1.5f);
    EXPECT_EQ(z->TotalHit(), 1);
    ASSERT_TRUE(downBullet->IsStick);
    // The ground's top is at y = 1, so the accepted range of 0.95 to 1.45 is an arrow held at that
    // face, neither sunk deep into it nor stopped far above.
    EXPECT_NEAR(down->GetTransform().Position().y, 1.2f, 0.25f) << "stopped at the ground's face";
    // A ragdoll resting on the ground is not spent by the ground's line stop: it still catches.
    for (auto& part : parts->_ragdolls) EXPECT_FALSE(part->IsStick) << part->GetObject().Name();
}

}  // namespace
}  // namespace game
