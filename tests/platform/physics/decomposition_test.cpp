/*
 * Splits several outlines into convex pieces and checks the result by its properties: piece size,
 * convexity and total area. Outlines that enclose no usable area must give an empty list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/convex_decomposition.h"

using engine::Vec2;
using physics::DecomposeConvex;
using physics::Polygon2D;

TEST(ConvexDecomposition, PiecesAreConvexSmallAndCoverTheOutline) {
    Polygon2D star;
    // Radii alternate between 1 and 0.4, so the five inner corners are reflex and the star cannot
    // stay whole.
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 ? 0.4f : 1.0f;
        star.push_back(engine::mathf::FromAngleDeg(36.0f * i) * r);
    }
    Polygon2D ring;
    // Already convex, but its 20 corners exceed the limit of 8, so it must still be cut.
    for (int i = 0; i < 20; ++i) ring.push_back(engine::mathf::FromAngleDeg(-18.0f * i));  // clockwise
    struct Case {
        const char* name;
        Polygon2D outline;
    };
    const Case cases[] = {
        {"L", {{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}}},
        {"star", star},
        {"20-gon", ring},
    };
    for (const auto& c : cases) {
        auto pieces = DecomposeConvex(c.outline, 8, 0.005f);
        ASSERT_FALSE(pieces.empty()) << c.name;
        float area = 0;
        for (auto& p : pieces) {
            EXPECT_LE(p.size(), 8u) << c.name;
            EXPECT_TRUE(physics::IsConvex(p)) << c.name;
            area += physics::SignedArea(p);
        }
        // The clockwise ring has a negative signed area while the pieces' areas add up positively,
        // hence the absolute value. Overlaps or gaps would change the sum.
        EXPECT_NEAR(area, std::fabs(physics::SignedArea(c.outline)), 1e-4f) << c.name;
    }
}

TEST(ConvexDecomposition, DegenerateOrCrossingOutlinesGiveNothing) {
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 0}}, 8, 0.005f).empty());
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 0}, {2, 0}}, 8, 0.005f).empty()) << "collinear";
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {0.001f, 0}, {0, 0.001f}}, 8, 0.005f).empty()) << "welded away";
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 8, 0.005f).empty()) << "bow tie";
}
