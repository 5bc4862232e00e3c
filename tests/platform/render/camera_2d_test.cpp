/*
 * Checks the conversions between world units, screen pixels and viewport fractions, first against
 * points worked out by hand and then against each other, and checks how the visible area follows
 * the target's shape. Each test builds its own camera, so a size changed in one never reaches
 * another. World and viewport y grow upwards while screen y grows downwards, and the expected
 * values rest on that flip. The last test feeds in sizes that would give a zero or non-finite
 * scale and expects the earlier ones to survive.
 */
#include "platform/render/camera_2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/log.h"

namespace render {
namespace {
using engine::Vec2;

void ExpectVec(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Camera at (2, 3), size 5 on 540 x 960: 96 pixels per unit, 5.625 x 10 units visible.
TEST(Camera2D, MapsKnownPointsBetweenWorldScreenAndViewport) {
    Camera2D camera({2, 3}, 5, 540, 960);
    // The orthographic size is half the visible height, so the scale is 960 / (2 * 5) = 96.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 96.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
    EXPECT_FLOAT_EQ(camera.VisibleWidth(), 5.625f);

    struct Case {
        Vec2 world, screen, viewport;
    };
    const Case cases[] = {
        {{2, 3}, {270, 480}, {0.5f, 0.5f}},               // centre
        {{2 - 2.8125f, 8}, {0, 0}, {0, 1}},               // top-left: screen origin, viewport top
        {{2 + 2.8125f, -2}, {540, 960}, {1, 0}},          // bottom-right: viewport x 1, y 0
        {{3, 4}, {366, 384}, {0.5f + 1 / 5.625f, 0.6f}},  // one unit right and up: screen y falls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world (" << c.world.x << ", " << c.world.y << ")");
        ExpectVec(camera.WorldToScreen(c.world), c.screen);
        ExpectVec(camera.ScreenToWorld(c.screen), c.world);
        ExpectVec(camera.WorldToViewport(c.world), c.viewport);
        ExpectVec(camera.ViewportToWorld(c.viewport), c.world);
    }
}

TEST(Camera2D, ConversionsRoundTrip) {
    Camera2D camera({-7.5f, 12.25f}, 6.4f, 1080, 2340);
    // Points outside the view count too: the origin lands at viewport x 1.77 and y -0.46, so the
    // conversions must not clamp to 0..1.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-10, 4}, Vec2{3.3f, -8.1f}, Vec2{100, 100}}) {
        ExpectVec(camera.ScreenToWorld(camera.WorldToScreen(p)), p);
        ExpectVec(camera.ViewportToWorld(camera.WorldToViewport(p)), p);
        // Screen and viewport agree: viewport y is measured from the bottom.
        Vec2 s = camera.WorldToScreen(p), v = camera.WorldToViewport(p);
        ExpectVec({s.x / 1080.0f, 1.0f - s.y / 2340.0f}, v);
    }
}

TEST(Camera2D, VisibleHeightIsFixedAndWidthFollowsTheTarget) {
    Camera2D camera({0, 0}, 8, 1080, 1920);
    EXPECT_FLOAT_EQ(camera.VisibleHeight(), 16.0f);
    EXPECT_FLOAT_EQ(camera.VisibleWidth(), 9.0f);
    camera.SetTargetSize(1080, 2340);  // a narrower phone sees less width, the same height
    EXPECT_FLOAT_EQ(camera.VisibleHeight(), 16.0f);
    EXPECT_NEAR(camera.VisibleWidth(), 16.0f * 1080 / 2340, 1e-4);
    ExpectVec(camera.ViewportToWorld({1, 1}), {8.0f * 1080 / 2340, 8});
}

TEST(Camera2D, RefusesSizesThatWouldBreakTheConversions) {
    engine::LogCapture log;
    Camera2D camera({0, 0}, 5, 540, 960);
    // NaN fails every ordered comparison, so a plain test for "zero or less" would let it through.
    for (float bad : {0.0f, -3.0f, NAN, INFINITY}) camera.SetOrthographicSize(bad);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f);
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("CAMERA: orthographic size must be a positive number"));

    camera.SetTargetSize(0, 0);  // a minimised window
    EXPECT_EQ(camera.TargetWidth(), 540);
    EXPECT_EQ(camera.TargetHeight(), 960);
    // A stored height of 0 would make the scale 0 and this division non-finite.
    EXPECT_TRUE(std::isfinite(camera.ScreenToWorld({10, 10}).x));
}

}  // namespace
}  // namespace render
