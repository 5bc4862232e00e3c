// Mirrors: the aim line bounces off them and the arrow takes that bounce; the launch follows the
// first ray even when a mirror stands right at the bow.
#include "actors/zombie.h"
#include "core/bullet.h"
#include "shooting_fixture.h"

namespace game::test {
namespace {

using engine::Vec2;

// A mirror turned so that a shot along +x from the fire point (the origin) goes straight up; its
// face meets the x axis at about 1.36.
constexpr const char* MirrorAhead =
    R"({"name": "Mirror", "template": "Objects/Mirror", "position": [1.5, 0], "rotation": -45})";
constexpr float FaceX = 1.5f - 0.1f * 1.41421356f;

TEST_F(ShootingFixture, TheArrowFollowsTheLinesBounceOffAMirrorIntoAZombie) {
    StartLevel(std::string(MirrorAhead) + R"(, {"name": "Zombie", "template": "Actors/Zombie",
        "position": [1.36, 2.2], "components": [{"type": "Zombie", "_isMove": false}]})");
    Lvl().zombies.push_back(Lvl().GetObject().GetComponentInChildren<Zombie>());
    Zombie& zombie = *Lvl().zombies[0];

    Press({2, 0});
    // The drawn line runs to the mirror and turns up.
    const auto& drawn = Prediction().line->positions;
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_NEAR(drawn[1].x, FaceX, 0.02f);
    EXPECT_NEAR(drawn[1].y, 0.01f, 0.02f);
    EXPECT_NEAR(drawn[2].x, FaceX, 0.02f);
    EXPECT_GT(drawn[2].y, 1.0f);
    Release({2, 0});

    // Follow the arrow: right along the axis, then up the line's second leg.
    Bullet* arrow = nullptr;
    bool turned = false;
    for (int i = 0; i < 90 && !zombie.Died(); ++i) {
        Frame();
        for (Bullet* b : Lvl().GetObject().GetComponentsInChildren<Bullet>())
            if (b->GetObject().Parent() == &Lvl().GetObject()) arrow = b;
        if (!arrow) continue;
        Vec2 p = arrow->GetTransform().Position().XY();
        if (arrow->MoveDirection.y > 0.99f) {
            turned = true;
            EXPECT_NEAR(p.x, FaceX, 0.02f) << "off the drawn leg at y " << p.y;
        } else {
            EXPECT_NEAR(p.y, 0.0f, 0.02f);
            EXPECT_LT(p.x, FaceX + 0.05f) << "flew through the mirror";
        }
    }
    EXPECT_TRUE(turned);
    EXPECT_TRUE(zombie.Died());
}

TEST_F(ShootingFixture, AMirrorAtTheBowTurnsTheLineButTheShotLeavesAlongTheAim) {
    // The mirror's face 0.05 ahead of the fire point, tilted: the line's second point lies past
    // the bounce, but the arrow must leave along the aim and meet the mirror itself.
    StartLevel(R"({"name": "Mirror", "template": "Objects/Mirror", "position": [0.2, 0], "rotation": -30})");
    Press({2, 0});
    Release({2, 0});
    Advance(0.3f);
    Bullet* arrow = nullptr;
    for (Bullet* b : Lvl().GetObject().GetComponentsInChildren<Bullet>())
        if (b->GetObject().Parent() == &Lvl().GetObject()) arrow = b;
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(Lvl().direction.x, 1.0f, 1e-5f);
    EXPECT_NEAR(Lvl().direction.y, 0.0f, 1e-5f);
    // Reflected by the mirror: (1, 0) off a face with normal (-cos 30, sin 30)... turned by 120.
    Vec2 n{-0.8660254f, 0.5f};
    Vec2 want = Vec2::Reflect({1, 0}, n);
    EXPECT_NEAR(arrow->MoveDirection.x, want.x, 1e-3f);
    EXPECT_NEAR(arrow->MoveDirection.y, want.y, 1e-3f);
}

}  // namespace
}  // namespace game::test
