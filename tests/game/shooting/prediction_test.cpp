// The aim path: reflections, targets, the 3-unit clip and the marker.
#include <vector>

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

}  // namespace
}  // namespace game::test
