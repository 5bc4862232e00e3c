// Thick lines: coverage of the path, joints, caps, colour along the length, translucency.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render_canvas.h"

namespace render {
namespace {
using engine::Color;
using engine::Vec2;

// Points every `step` units along the path.
std::vector<Vec2> AlongPath(const std::vector<Vec2>& path, float step) {
    std::vector<Vec2> out;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Vec2 d = path[i + 1] - path[i];
        int n = static_cast<int>(d.Length() / step);
        for (int k = 0; k <= n; ++k) out.push_back(path[i] + d * (static_cast<float>(k) / static_cast<float>(n)));
    }
    return out;
}

TEST(Polyline, ThickLineCoversItsPathAndNothingFarFromIt) {
    // Zigzag with a sharp bend, a right angle, a short leg and a full reversal.
    const std::vector<Vec2> path = {{-4, -4}, {-1, 3}, {2, -1}, {4, 1}, {3.5f, 1.5f}, {3.5f, -3}, {3.5f, -1}};
    RenderCanvas canvas;
    canvas.list.Polyline(path, LineStyle::Solid(0.6f, Color(1, 0, 0)));
    RgbaImage frame = canvas.Render();
    for (Vec2 p : AlongPath(path, 0.2f))
        EXPECT_TRUE(SameColour(canvas.AtWorld(frame, p), Red)) << "on the path at " << p.x << ", " << p.y;
    // Off to the side of each segment's midpoint, beyond the half width and the feather.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Vec2 mid = (path[i] + path[i + 1]) * 0.5f, d = (path[i + 1] - path[i]).Normalized(), n{-d.y, d.x};
        for (float side : {-0.6f, 0.6f}) {
            Vec2 p = mid + n * side;
            bool nearOther = false;  // skip probes that land on another part of the line
            for (Vec2 q : AlongPath(path, 0.05f)) nearOther |= (q - p).Length() < 0.5f;
            if (!nearOther) {
                EXPECT_TRUE(SameColour(canvas.AtWorld(frame, p), Black)) << p.x << ", " << p.y;
            }
        }
    }
}

TEST(Polyline, JointsAndCapsTakeTheirShape) {
    // A right-angle bend at (0, 0): the outer corner lies towards (1, -1) from it.
    const std::vector<Vec2> bend = {{-3, 0}, {0, 0}, {0, 3}};
    // Width 4: the round joint has radius 2, the miter's corner is (2, -2), the bevel cuts x - y = 2.
    // Probes keep two pixels from every edge: the software rasterizer snaps to half pixels.
    const Vec2 roundEdge{1.2f, -1.2f};     // 1.77 from the joint, beyond the bevel
    const Vec2 squareCorner{1.7f, -1.7f};  // 2.47 from the joint: only a miter reaches it
    const Vec2 pastEnd{-4.2f, 0};          // 1.15 beyond the first point
    struct Case {
        LineJoint joint;
        LineCap cap;
        bool cornerFilled, pastEndFilled;
    };
    for (const Case& c :
         {Case{LineJoint::Round, LineCap::Round, false, true}, Case{LineJoint::Miter, LineCap::Butt, true, false},
          Case{LineJoint::Bevel, LineCap::Butt, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.joint));
        RenderCanvas canvas;
        LineStyle style = LineStyle::Solid(4.0f, Color(1, 0, 0));
        style.joint = c.joint;
        style.cap = c.cap;
        canvas.list.Polyline(bend, style);
        RgbaImage frame = canvas.Render();
        EXPECT_TRUE(SameColour(canvas.AtWorld(frame, roundEdge), c.joint == LineJoint::Bevel ? Black : Red));
        EXPECT_TRUE(SameColour(canvas.AtWorld(frame, squareCorner), c.cornerFilled ? Red : Black));
        EXPECT_TRUE(SameColour(canvas.AtWorld(frame, pastEnd), c.pastEndFilled ? Red : Black));
    }
}

TEST(Polyline, TranslucentLineBlendsOnceAtItsJoints) {
    const Rgba8 grey{128, 128, 128, 255};
    RenderCanvas canvas;
    canvas.list.SetClearColor(Color::White());
    // An acute bend, a gentle one and a hairpin-short leg; all pieces must meet without overlap.
    const std::vector<Vec2> path = {{-4, 3}, {0, 3}, {-3, 0}, {3, -1}, {4, -3}};
    canvas.list.Polyline(path, LineStyle::Solid(0.8f, Color(0, 0, 0, 0.5f)));
    RgbaImage frame = canvas.Render();
    for (Vec2 p : AlongPath(path, 0.1f))
        EXPECT_TRUE(SameColour(canvas.AtWorld(frame, p), grey, 3)) << p.x << ", " << p.y;
}

TEST(Polyline, ColourRunsFromStartToEndByLength) {
    RenderCanvas canvas;
    LineStyle style = LineStyle::Solid(1.0f, Color(1, 0, 0));
    style.endColor = Color(0, 0, 1);
    style.cap = LineCap::Butt;
    const Vec2 path[] = {{-4, 0}, {2, 0}, {2, 2}};  // 8 units long
    canvas.list.Polyline(path, style);
    RgbaImage frame = canvas.Render();
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {-3.9f, 0}), Red, 8));
    // By point count the middle would be a third of the way; by length it is half.
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {0, 0}), (Rgba8{128, 0, 128, 255}), 12)) << "halfway by length";
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {2, 1.9f}), Blue, 8));
}

TEST(Polyline, ClosedLineDrawsItsClosingSideAndSinglePointsMakeDots) {
    RenderCanvas canvas;
    LineStyle closed = LineStyle::Solid(0.4f, Color(1, 0, 0));
    closed.closed = true;
    const Vec2 square[] = {{-4, -4}, {-1, -4}, {-1, -1}, {-4, -1}};
    canvas.list.Polyline(square, closed);
    const Vec2 dot[] = {{2, 2}};
    LineStyle butt = LineStyle::Solid(1.0f, Color(0, 1, 0));
    butt.cap = LineCap::Butt;
    const Vec2 other[] = {{3, -3}};
    canvas.list.Polyline(dot, LineStyle::Solid(1.0f, Color(0, 1, 0)));
    canvas.list.Polyline(other, butt);
    RgbaImage frame = canvas.Render();
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {-4, -2.5f}), Red)) << "the side back to the first point";
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {-2.5f, -2.5f}), Black));
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {2.2f, 2.2f}), Green)) << "a round-capped point is a dot";
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {3, -3}), Black)) << "a butt-capped point has no area";
}

}  // namespace
}  // namespace render
