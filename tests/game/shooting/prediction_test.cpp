// The aim path: reflections, targets, the 3-unit clip and the marker.
#include <cmath>
#include <vector>

#include "core/main_level.h"
#include "shooting_fixture.h"

namespace game::test {
namespace {

using engine::Vec3;

void ExpectPoints(const std::vector<Vec3>& got, const std::vector<Vec3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << "point " << i;
        EXPECT_EQ(got[i].z, 0.0f) << "point " << i;
    }
}

struct PathCase {
    const char* name;
    std::string level;  // objects ahead of the fire point (at the origin), aim along +x
    std::vector<Vec3> path, drawn;
    Vec3 marker;
};

class PredictionTest : public ShootingFixture, public ::testing::WithParamInterface<PathCase> {};

// A wall whose face towards the archer is at x = face.
std::string Wall(float face, const char* extra = "") {
    return R"({"name": "Wall", "layer": "Wall", "position": [)" + std::to_string(face + 0.5f) +
           R"(, 0], "components": [{"type": "BoxCollider2D", "size": [1, 4]})" + extra + "]}";
}

TEST_P(PredictionTest, PathDrawnLineAndMarker) {
    const PathCase& c = GetParam();
    StartLevel(c.level);
    engine::Object* fire = Archer().firePoint.Get();
    ASSERT_NEAR(fire->GetTransform().Position().x, 0.0f, 1e-6f);
    Prediction().DirectionLine({1, 0}, fire);
    ExpectPoints(Prediction().lineList, c.path);
    ExpectPoints(Prediction().line->positions, c.drawn);
    ASSERT_TRUE(Prediction().target->ActiveSelf());
    Vec3 m = Prediction().target->GetTransform().Position();
    EXPECT_NEAR(m.x, c.marker.x, 1e-3f);
    EXPECT_NEAR(m.y, c.marker.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PredictionTest,
    ::testing::Values(
        PathCase{"NoWall", "", {{0.01f, 0}, {200.01f, 0}}, {{0.01f, 0}, {3.01f, 0}}, {3.21f, 0}},
        // Back from 0.01 short of the wall, along the reflection, for the 2.02 left of the 3 units.
        PathCase{"WallOneAheadHeadOn",
                 Wall(1),
                 {{0.01f, 0}, {0.99f, 0}, {-199.01f, 0}},
                 {{0.01f, 0}, {0.99f, 0}, {-1.03f, 0}},
                 {-1.23f, 0}},
        PathCase{
            "TargetTwoAway", Wall(2, R"(, {"type": "Target"})"), {{0.01f, 0}, {2, 0}}, {{0.01f, 0}, {2, 0}}, {2.2f, 0}},
        // The first leg uses 2.9 of the 3 units; the 0.1 left is too short to draw.
        PathCase{"LastPieceTooShort",
                 Wall(2.92f),
                 {{0.01f, 0}, {2.91f, 0}, {-197.09f, 0}},
                 {{0.01f, 0}, {2.91f, 0}},
                 {3.11f, 0}}),
    [](const ::testing::TestParamInfo<PathCase>& p) { return std::string(p.param.name); });

TEST_F(ShootingFixture, WallsOnOtherLayersAndAMissingMaskLayerLeaveTheRayFree) {
    StartLevel(R"({"name": "Ground", "layer": "Ground", "position": [1.5, 0],
                   "components": [{"type": "BoxCollider2D", "size": [1, 4]}]})");
    Prediction().DirectionLine({1, 0}, Archer().firePoint.Get());
    ExpectPoints(Prediction().lineList, {{0.01f, 0}, {200.01f, 0}});
    Prediction().lineMask = "NoSuchLayer";
    Prediction().DirectionLine({0, 1}, Archer().firePoint.Get());
    ExpectPoints(Prediction().lineList, {{0, 0.01f}, {0, 200.01f}});
}

TEST(ReduceListVecs, EmptyAndShortPathsComeBackWhole) {
    EXPECT_TRUE(PredictionManager::ReduceListVecs({}).empty());
    std::vector<Vec3> shortPath{{0, 0}, {1, 0}, {1, 1.5f}};
    EXPECT_EQ(PredictionManager::ReduceListVecs(shortPath), shortPath);
}

// How much of a full turn an arc covers, from the top and clockwise; it must lie on its circle.
float ArcPart(const std::vector<Vec3>& arc, Vec3 centre, float radius) {
    if (arc.empty()) return 0;
    float turned = 0;
    for (size_t i = 0; i < arc.size(); ++i) {
        EXPECT_NEAR((arc[i] - centre).Length(), radius, 1e-4f) << "point " << i;
        if (i == 0) continue;
        const Vec3 a = arc[i - 1] - centre, b = arc[i] - centre;
        turned -= std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);  // clockwise counts up
    }
    EXPECT_NEAR(arc[0].x, centre.x, 1e-4f) << "it starts at the top";
    EXPECT_GT(arc[0].y, centre.y);
    return turned / (2 * 3.14159265f);
}

TEST(CountdownArc, TheRingLeftIsTheWaitLeft) {
    struct Case {
        float remaining, wait, part;
    };
    const Vec3 centre{1, -2, 0};
    for (Case k : {Case{2, 2, 1}, Case{1, 4, 0.25f}, Case{3, 4, 0.75f}, Case{0.01f, 4, 0.0025f}, Case{9, 4, 1},
                   Case{0, 4, 0}, Case{-1, 4, 0}, Case{1, 0, 0}, Case{1, -1, 0}}) {
        SCOPED_TRACE(std::to_string(k.remaining) + " of " + std::to_string(k.wait));
        const std::vector<Vec3> arc = PredictionManager::CountdownArc(centre, 0.5f, k.remaining, k.wait);
        EXPECT_EQ(arc.empty(), k.part == 0) << "no ring once the shot is due, nor for an untimed one";
        EXPECT_NEAR(ArcPart(arc, centre, 0.5f), k.part, 1e-4f);
    }
}

// The bought hint of a timed plan counts each wait down at the fire point: from the level's start
// for the first shot, from the shot before (and the pause after it) for the next, and no ring for
// a shot to fire at once.
TEST_F(ShootingFixture, TheHintRunsATimedShotsWaitDownAtTheFirePoint) {
    StartLevel();
    Lvl().hintAngles = {0, 90, 180};
    Lvl().hintWaits = {1.5f, 0, 2};
    const double start = scene->GetClock().time;
    Lvl().ShowHint();
    Frame();
    const Vec3 fire = Archer().firePoint->GetTransform().Position();
    const float r = PredictionManager::CountdownRadius;
    auto ring = [&]() -> float {
        const render::LineRenderer* l = Prediction().CountdownRing();
        return l && l->GetObject().ActiveInHierarchy() ? ArcPart(l->positions, fire, r) : 0.0f;
    };
    auto since = [&] { return static_cast<float>(scene->GetClock().time - start); };
    const float slack = 2.0f / 60 / 1.5f;  // the frames the level had run before the hint
    EXPECT_NEAR(ring(), (1.5f - since()) / 1.5f, slack);
    Advance(0.75f);
    EXPECT_NEAR(ring(), (1.5f - since()) / 1.5f, slack);
    Advance(0.8f);
    EXPECT_EQ(ring(), 0.0f) << "the first shot is due";

    auto fireNext = [&] {
        Archer().Reload();
        Lvl().Shoot();
        Frame();
    };
    fireNext();
    EXPECT_EQ(ring(), 0.0f) << "the second shot has no wait";
    fireNext();
    // The third's 2 s count from the pause after the second shot that the level checker gives a
    // shot before the next press: 4.5 s in all.
    const float third = MainLevel::ShotPause + 2;
    EXPECT_NEAR(ring(), 1.0f, 1.0f / 60) << "the third's wait begins at the second shot";
    Advance(1.0f);
    EXPECT_NEAR(ring(), (third - 1) / third, 1.5f / 60);
    EXPECT_NE(Lvl().HintPlanText(2).find("3: wait 4.5 s"), std::string::npos) << Lvl().HintPlanText(2);
    EXPECT_NE(Lvl().HintPlanText(2).find("2: at once"), std::string::npos) << Lvl().HintPlanText(2);
    Lvl().HideHint();
    EXPECT_FALSE(Prediction().CountdownRing()->GetObject().ActiveInHierarchy()) << "it goes with the hint";
}

}  // namespace
}  // namespace game::test
