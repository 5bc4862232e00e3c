// Filled shapes, read back from an off-screen frame: one world unit = 10 pixels, origin at the centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "render_canvas.h"

namespace render {
namespace {
using engine::Color;
using engine::Vec2;

// A shape to record into a list, with points that must come out red and points that must stay
// black. The points keep clear of the edges, so the antialiased rim does not decide a result.
struct ShapeCase {
    const char* name;
    std::function<void(DrawList&)> draw;
    std::vector<Vec2> inside, outside;  // world points
};

TEST(Shapes, FillTheirAreaAndLeaveTheRestClear) {
    const Vec2 lShape[] = {{-3, -3}, {3, -3}, {3, -1}, {-1, -1}, {-1, 3}, {-3, 3}};
    // The same outline in reverse order: the filled area must not depend on the winding.
    const Vec2 lShapeClockwise[] = {{-3, 3}, {-1, 3}, {-1, -1}, {3, -1}, {3, -3}, {-3, -3}};
    const ShapeCase cases[] = {
        {"rectangle",
         [](DrawList& l) {
             // A world rectangle is given by its lower-left corner and size, so this one spans x
             // -2..2 and y -1..1.
             l.Rectangle({-2, -1, 4, 2}, Color(1, 0, 0));
         },
         {{0, 0}, {1.8f, 0.8f}, {-1.8f, -0.8f}},
         {{2.3f, 0}, {0, 1.3f}, {-2.3f, -1.3f}}},
        {"circle",
         [](DrawList& l) {
             // The outside point (2.6, 2.6) is 2.26 from the centre yet within the bounding box,
             // so drawing the box instead would be caught.
             l.Circle({1, 1}, 2, Color(1, 0, 0));
         },
         {{1, 1}, {1, 2.8f}, {-0.8f, 1}},
         {{1, 3.3f}, {2.6f, 2.6f}, {-1.3f, 1}}},
        {"ellipse",
         [](DrawList& l) {
             // (2, 0.9) is inside the bounding box but outside the curve: 4 / 9 + 0.81 = 1.25,
             // which is more than 1.
             l.Ellipse({0, 0}, 3, 1, Color(1, 0, 0));
         },
         {{0, 0}, {2.8f, 0}, {0, 0.8f}},
         {{0, 1.3f}, {3.3f, 0}, {2, 0.9f}}},
        {"rounded rectangle",
         [](DrawList& l) {
             // The top-left corner arc is centred at (-1.5, 0.5); the probe (-2.9, 1.9) is 1.98
             // from it, beyond the radius of 1.5.
             l.RoundedRect({-3, -2, 6, 4}, 1.5f, Color(1, 0, 0));
         },
         {{0, 0}, {-2.8f, 0}, {0, 1.8f}},
         {{-2.9f, 1.9f}, {2.9f, -1.9f}}},
        {"capsule",
         [](DrawList& l) {
             // (2.8, 0.9) is 1.2 from the end point (2, 0), so it is black only if the ends are
             // round.
             l.Capsule({-2, 0}, {2, 0}, 1, Color(1, 0, 0));
         },
         {{0, 0}, {-2.8f, 0}, {2.8f, 0}, {0, 0.8f}},
         {{2.8f, 0.9f}, {-2.8f, -0.9f}, {0, 1.3f}}},
        {"concave polygon",
         [&](DrawList& l) { l.Polygon(lShape, Color(1, 0, 0)); },
         {{-2, 2}, {2, -2}, {-2, -2}},
         {{1, 1}, {0.5f, 2.5f}}},
        {"clockwise concave polygon",
         [&](DrawList& l) { l.Polygon(lShapeClockwise, Color(1, 0, 0)); },
         {{-2, 2}, {2, -2}, {-2, -2}},
         {{1, 1}, {0.5f, 2.5f}}},
        {"quarter pie",
         [](DrawList& l) {
             // Angles are degrees from the +x axis, turning towards +y, so 0 to 90 fills the upper
             // right quarter. (2.3, 2.3) lies in that quarter but 3.25 from the centre.
             l.Pie({0, 0}, 3, 0, 90, Color(1, 0, 0));
         },
         {{1, 1}, {0.3f, 2.5f}},
         {{-1, 1}, {1, -1}, {2.3f, 2.3f}}},
        {"three-quarter pie",
         [](DrawList& l) {
             l.Pie({0, 0}, 3, 90, 360, Color(1, 0, 0));
         },
         {{-1, 1}, {1, -1}, {-1, -1}},
         {{1, 1}}},
        // Centred far below the view yet covering it: culling must not drop it.
        {"huge circle",
         [](DrawList& l) {
             // The top reaches -1000 + 1004 = 4, between the probes at 3.5 and 4.5.
             l.Circle({0, -1000}, 1004, Color(1, 0, 0));
         },
         {{0, 0}, {-4, 3.5f}},
         {{0, 4.5f}}},
        {"screen rectangle",
         [](DrawList& l) {
             // Here the numbers are pixels, covering 10..30 both ways, while the probes stay in
             // world units: (-2.5, 2.5) is pixel (25, 25), inside, and (-1.5, 2.5) is pixel (35,
             // 25), outside.
             l.Rectangle({10, 10, 20, 20}, Color(1, 0, 0), DrawKey::Screen(0));
         },
         {{-2.5f, 2.5f}, {-3.8f, 3.8f}},
         {{-1.5f, 2.5f}, {-2.5f, 1.5f}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh canvas for each case, so no shape can cover for another's missing pixels.
        RenderCanvas canvas;
        c.draw(canvas.list);
        RgbaImage frame = canvas.Render();
        for (Vec2 p : c.inside) EXPECT_TRUE(SameColour(canvas.AtWorld(frame, p), Red)) << "at " << p.x << ", " << p.y;
        for (Vec2 p : c.outside)
            EXPECT_TRUE(SameColour(canvas.AtWorld(frame, p), Black)) << "at " << p.x << ", " << p.y;
    }
}

// Counting covered pixels catches lost or misplaced triangles that a few probe points miss.
TEST(Shapes, CoverTheirTrueArea) {
    const float Pi = 3.14159265f;
    // Half of its 6 x 6 bounding box: 18.
    const Vec2 diamond[] = {{0, -3}, {3, 0}, {0, 3}, {-3, 0}};
    // Level corner pairs over straight sides: the strip pairs triangles across level chords.
    const Vec2 octagon[] = {{-2, -3}, {2, -3}, {3, -2}, {3, 2}, {2, 3}, {-2, 3}, {-3, 2}, {-3, -2}};
    // A 6 x 2 foot and a 2 x 4 upright: 12 + 8 = 20.
    const Vec2 lShape[] = {{-3, -3}, {3, -3}, {3, -1}, {-1, -1}, {-1, 3}, {-3, 3}};
    // Concave with long diagonal edges, which the filler cuts into pieces for the rasterizer.
    const Vec2 arrow[] = {{-4, -4}, {0, -1}, {4, -4}, {0, 4}};
    struct AreaCase {
        const char* name;
        std::function<void(DrawList&)> draw;
        float area;  // square world units
    };
    const AreaCase cases[] = {
        {"rectangle",
         [](DrawList& l) {
             l.Rectangle({-3, -2, 6, 4}, Color(1, 0, 0));
         },
         24},
        {"circle",
         [](DrawList& l) {
             // The centre is off the origin, so the disc is not symmetric about the middle of the
             // frame.
             l.Circle({0.3f, -0.2f}, 4, Color(1, 0, 0));
         },
         16 * Pi},
        {"ellipse",
         [](DrawList& l) {
             l.Ellipse({0, 0}, 4, 2, Color(1, 0, 0));
         },
         8 * Pi},
        {"rounded rectangle",
         [](DrawList& l) {
             // Rounding trims r * r * (4 - Pi) from the four corners together; with r = 2 that
             // leaves about 44.6 of 48.
             l.RoundedRect({-4, -3, 8, 6}, 2, Color(1, 0, 0));
         },
         48 - (4 - Pi) * 4},
        {"lying capsule",
         [](DrawList& l) {
             // A 6 x 3 middle plus two half discs that make one full disc of radius 1.5: 18 + 2.25
             // * Pi, about 25.1.
             l.Capsule({-3, 0}, {3, 0}, 1.5f, Color(1, 0, 0));
         },
         18 + 2.25f * Pi},
        {"standing capsule",
         [](DrawList& l) {
             l.Capsule({0, -3}, {0, 3}, 1.5f, Color(1, 0, 0));
         },
         18 + 2.25f * Pi},
        {"diamond", [&](DrawList& l) { l.Polygon(diamond, Color(1, 0, 0)); }, 18},
        {"octagon", [&](DrawList& l) { l.Polygon(octagon, Color(1, 0, 0)); }, 34},
        {"concave polygon", [&](DrawList& l) { l.Polygon(lShape, Color(1, 0, 0)); }, 20},
        {"concave arrow", [&](DrawList& l) { l.Polygon(arrow, Color(1, 0, 0)); }, 20},
        {"three-quarter pie",
         [](DrawList& l) {
             l.Pie({0, 0}, 3, 0, 270, Color(1, 0, 0));
         },
         0.75f * 9 * Pi},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        RenderCanvas canvas(200, 200);  // 20 pixels per unit
        // A feathered rim would hold blended pixels that do not equal Red and would drop out of
        // the count.
        canvas.list.SetAntialiasing(false);
        c.draw(canvas.list);
        RgbaImage frame = canvas.Render();
        int covered = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) covered += frame.At(x, y) == Red;
        // One square unit is 20 * 20 = 400 pixels. The rectangle of area 24 must cover 9600
        // pixels, give or take 2 percent, which is 192.
        EXPECT_NEAR(covered, c.area * 400, c.area * 400 * 0.02f);
    }
}

// Big shapes are filled as bands of rectangles beside slanted side triangles: for a see-through
// fill every pixel inside must still be blended exactly once, wherever the pieces meet.
TEST(Shapes, TranslucentBigShapesBlendOnceEverywhere) {
    // Two peaks with a valley between them and sloping tops, so rows near the top cross the
    // outline more than twice.
    const Vec2 hill[] = {{-4.3f, -4.6f}, {4.4f, -4.6f}, {4.4f, 0.7f}, {2.1f, 2.9f},
                         {0.3f, 0.4f},   {-1.7f, 2.2f}, {-4.3f, 0.1f}};
    const std::function<void(DrawList&)> shapes[] = {
        [](DrawList& l) {
            l.Circle({0.37f, -0.21f}, 3.9f, Color(1, 1, 1, 0.25f));
        },
        [&](DrawList& l) { l.Polygon(hill, Color(1, 1, 1, 0.25f)); },
    };
    for (const auto& draw : shapes) {
        RenderCanvas canvas(200, 200);
        draw(canvas.list);
        RgbaImage frame = canvas.Render();
        int inside = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                int r = frame.At(x, y).r;
                // One blend of white at a quarter over black gives about 64, a second would give
                // about 112. The limits 62 and 66 leave room for rounding only.
                EXPECT_LE(r, 66) << "blended twice at " << x << ", " << y;
                inside += r >= 62;
            }
        // An empty frame would pass the upper limit above, so this proves the shape was drawn at
        // all.
        EXPECT_GT(inside, 5000);
    }
}

TEST(Shapes, GradientsRunTopToBottomAndLeftToRightOnScreen) {
    RenderCanvas canvas;
    // World y runs up, so the top of the world rectangle must get the "top" colour.
    canvas.list.Rectangle({-5, 0, 10, 5}, Fill::Vertical(Color(1, 0, 0), Color(0, 0, 1)));
    // Fills the lower half, pixel rows 50..100, across the whole width; row 75 below samples its
    // middle.
    canvas.list.Rectangle({-5, -5, 10, 5}, Fill::Horizontal(Color(0, 1, 0), Color(1, 1, 1)));
    RgbaImage frame = canvas.Render();
    // The expected colour at fraction t of the way from a to b. Callers measure t at the pixel's
    // centre: row 25 gives 25.5 / 50 = 0.51, so red 125 and blue 130. The channel difference is
    // taken as int, so it may be negative.
    auto mix = [](Rgba8 a, Rgba8 b, float t) {
        auto ch = [t](int x, int y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
        return Rgba8{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), 255};
    };
    for (int y : {2, 25, 47})  // the upper rectangle spans pixel rows 0..50
        EXPECT_TRUE(SameColour(frame.At(50, y), mix(Red, Blue, (y + 0.5f) / 50), 6)) << "row " << y;
    for (int x : {2, 50, 97})
        EXPECT_TRUE(SameColour(frame.At(x, 75), mix(Green, White, (x + 0.5f) / 100), 6)) << "column " << x;
}

TEST(Shapes, AlphaBlendsOverWhatIsBelow) {
    RenderCanvas canvas;
    canvas.list.SetClearColor(Color::White());
    // Half black over white leaves 255 * 0.5, about 128; a second blend would darken it to about
    // 64.
    canvas.list.Circle({0, 0}, 3, Color(0, 0, 0, 0.5f));
    RgbaImage frame = canvas.Render();
    EXPECT_TRUE(SameColour(frame.At(50, 50), (Rgba8{128, 128, 128, 255}), 3));
    EXPECT_EQ(frame.At(50, 50).a, 255) << "a captured frame is opaque";
    // The fan's inner edges must not blend twice: the whole disc is one even grey.
    for (Vec2 p : {Vec2{0, 2.5f}, Vec2{1.7f, 1.7f}, Vec2{-2, -1}, Vec2{0.1f, -0.1f}})
        EXPECT_TRUE(SameColour(canvas.AtWorld(frame, p), (Rgba8{128, 128, 128, 255}), 3));
}

TEST(Shapes, OutlinesDrawAlongTheEdge) {
    RenderCanvas canvas;
    // The rectangle spans -4..-1 both ways. The green probes sit on its four sides and by one
    // corner, where two sides of the outline meet.
    canvas.list.Rectangle({-4, -4, 3, 3}, ShapeStyle::OutlineOnly(Color(0, 1, 0), 0.4f));
    // With radius 2 around (2, 2), the edge passes through (2, 4) and (0, 2), where the outline
    // must hide the fill.
    canvas.list.Circle({2, 2}, 2, ShapeStyle(Color(1, 0, 0)).WithOutline(Color(0, 0, 1), 0.4f));
    RgbaImage frame = canvas.Render();
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {-2.5f, -2.5f}), Black)) << "an outline-only shape stays open";
    for (Vec2 p : {Vec2{-4, -2.5f}, Vec2{-1, -2.5f}, Vec2{-2.5f, -4}, Vec2{-2.5f, -1}, Vec2{-3.95f, -3.95f}})
        EXPECT_TRUE(SameColour(canvas.AtWorld(frame, p), Green)) << "at " << p.x << ", " << p.y;
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {2, 2}), Red));
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {2, 4}), Blue));
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {0, 2}), Blue));
    EXPECT_TRUE(SameColour(canvas.AtWorld(frame, {2, 4.5f}), Black));
}

// Counts pixels whose red is neither empty nor full, so it means something only for a pure red
// shape on black.
int PartlyCoveredPixels(const RgbaImage& frame) {
    int partial = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            Rgba8 c = frame.At(x, y);
            if (c.r != 0 && c.r != 255) ++partial;
        }
    return partial;
}

TEST(Shapes, AntialiasingFeathersEdgesAndCanBeSwitchedOff) {
    // Three ways to draw the same disc: with the default, with antialiasing off in the shape's
    // style, and with it off for the whole list.
    RenderCanvas smooth, perStyle, global;
    smooth.list.Circle({0, 0}, 3.3f, Color(1, 0, 0));
    perStyle.list.Circle({0, 0}, 3.3f, ShapeStyle(Color(1, 0, 0)).Aliased());
    global.list.SetAntialiasing(false);
    global.list.Circle({0, 0}, 3.3f, Color(1, 0, 0));

    // A 33-pixel disc has a rim of about 2 * pi * 33 pixels; the feather blends most of them.
    EXPECT_GT(PartlyCoveredPixels(smooth.Render()), 100);
    // Exactly zero, since one feathered pixel would mean the switch was missed somewhere.
    EXPECT_EQ(PartlyCoveredPixels(perStyle.Render()), 0);
    EXPECT_EQ(PartlyCoveredPixels(global.Render()), 0);
}

// The feather must meet the fill without hairline gaps: across a long diagonal edge of a concave
// polygon, each row must rise steadily from the background to the fill colour.
TEST(Shapes, FeatheredEdgesRiseWithoutGaps) {
    const Vec2 arrow[] = {{-4, -4}, {0, -1}, {4, -4}, {0, 4}};
    RenderCanvas canvas(200, 200);
    canvas.list.Polygon(arrow, Color(1, 0, 0));
    RgbaImage frame = canvas.Render();
    // At 20 pixels per unit these rows run from world y = 3 down to -1. The left edge crosses them
    // at columns 90 to 50, so the fill starts before the middle column.
    for (int y = 40; y <= 120; ++y) {  // rows crossing the left edge from (-4, -4) to (0, 4)
        int previous = 0, x = 0;
        // Walks in from the left and stops at the first pixel that is nearly full red; getting to
        // column 100 means the fill was never met.
        for (; x < 100 && frame.At(x, y).r < 250; ++x) {
            // The allowance of 8 absorbs rounding, while a gap between feather and fill would fall
            // back towards black.
            EXPECT_GE(frame.At(x, y).r + 8, previous) << "a dip at " << x << ", " << y;
            previous = frame.At(x, y).r;
        }
        EXPECT_LT(x, 100) << "row " << y << " reaches the fill";
    }
}

// Distance from p to the outline, negative inside (even-odd).
float SignedDistance(Vec2 p, std::span<const Vec2> loop) {
    // Stays infinite for an empty loop, because the body below then never runs.
    float best = INFINITY;
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is measured as well.
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        Vec2 a = loop[j], b = loop[i], ab = b - a;
        // Position along the edge of the point nearest to p, held to the edge's ends. Neighbouring
        // points must differ, or this divides by zero.
        float t = std::clamp(Vec2::Dot(p - a, ab) / ab.SqrLength(), 0.0f, 1.0f);
        best = std::min(best, (p - (a + ab * t)).Length());
        // Counts edges crossed by a ray from p towards +x; an odd number means inside. The
        // one-sided comparison counts a corner shared by two edges once, and it skips level edges,
        // which would make the division fail.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x) inside = !inside;
    }
    return inside ? -best : best;
}

// A concave hill wider than the view, as scenery has: long shallow slopes, sharp peaks and
// valleys, all cut into bands. Away from its edge no pixel may be left open or painted stray.
TEST(Shapes, WideConcaveHillCoversItsInsideWithoutCracks) {
    // The view spans -5..5, so the sides at 6.3 and the base at -6.2 fall outside it and only the
    // top edge shows.
    std::vector<Vec2> hill = {{6.3f, -6.2f}, {6.3f, 0.35f}};
    // Walks from right to left in steps of 0.525, carrying on from the right side so that the
    // outline does not cross itself.
    for (int i = 1; i < 24; ++i) {
        float x = 6.3f - 12.6f * static_cast<float>(i) / 24.0f;
        // Two waves give slopes of differing steepness, and every fifth point is lifted by 1.3 to
        // form a sharp peak.
        hill.push_back({x, 0.9f * std::sin(1.7f * x) + 0.35f * std::cos(4.3f * x + 0.4f) + (i % 5 == 2 ? 1.3f : 0.0f)});
    }
    hill.push_back({-6.3f, -0.7f});
    hill.push_back({-6.3f, -6.2f});
    for (bool antialias : {true, false}) {
        SCOPED_TRACE(antialias ? "antialiased" : "aliased");
        RenderCanvas canvas(200, 200);  // 20 pixels per unit: the hill spans the whole width
        canvas.list.SetAntialiasing(antialias);
        canvas.list.Polygon(hill, Color(1, 0, 0));
        RgbaImage frame = canvas.Render();
        int open = 0, stray = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                // Half a pixel is added to measure from the pixel's centre, not its top-left
                // corner.
                Vec2 world = canvas.camera.ScreenToWorld({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                float d = SignedDistance(world, hill) * 20;  // pixels
                // Pixels within 1.5 of the outline are left out, as the feather and edge rounding
                // may go either way there. Farther in or out the colour must match exactly.
                if (d < -1.5f && frame.At(x, y) != Red) ++open;
                if (d > 1.5f && frame.At(x, y) != Black) ++stray;
            }
        EXPECT_EQ(open, 0) << "pixels left open inside";
        EXPECT_EQ(stray, 0) << "pixels painted outside";
    }
}

TEST(Shapes, BackgroundGradientFillsTheFrame) {
    RenderCanvas opaque, seeThrough;
    // The first colour belongs to the top row and the second to the bottom one.
    opaque.list.SetBackground(Color(1, 0, 0), Color(0, 0, 1));
    RgbaImage a = opaque.Render();
    EXPECT_TRUE(SameColour(a.At(0, 0), Red, 4));
    EXPECT_TRUE(SameColour(a.At(99, 99), Blue, 4));

    seeThrough.list.SetClearColor(Color::White());
    // With both ends alike there is no gradient, so the grey shows that the background blends over
    // the clear colour and does not replace it.
    seeThrough.list.SetBackground(Color(0, 0, 0, 0.5f), Color(0, 0, 0, 0.5f));
    EXPECT_TRUE(SameColour(seeThrough.Render().At(50, 50), (Rgba8{128, 128, 128, 255}), 3));
}

TEST(Shapes, BadGeometryDrawsNothingAndDoesNotCrash) {
    const Vec2 withNaN[] = {{0, 0}, {NAN, 1}, {2, 2}};
    const Vec2 twoPoints[] = {{0, 0}, {2, 2}};
    const Vec2 collinear[] = {{-2, 0}, {0, 0}, {2, 0}};
    const Vec2 lineNaN[] = {{0, 0}, {1, INFINITY}};
    // All the bad shapes share one canvas, so a single stray pixel from one of them fails the
    // test.
    RenderCanvas canvas;
    DrawList& l = canvas.list;
    l.Polygon(withNaN, Color(1, 0, 0));
    l.Polygon(twoPoints, Color(1, 0, 0));
    // Three points, but on one line, so the count alone does not reveal that there is no area.
    l.Polygon(collinear, Color(1, 0, 0));
    l.Polygon({}, Color(1, 0, 0));
    l.Circle({0, 0}, -1, Color(1, 0, 0));
    l.Circle({0, 0}, NAN, Color(1, 0, 0));
    l.Circle({NAN, 0}, 2, Color(1, 0, 0));
    l.Rectangle({0, 0, 0, 3}, Color(1, 0, 0));
    l.Capsule({0, 0}, {1, 1}, 0, Color(1, 0, 0));
    // Equal start and end angles are an empty sweep, not a full turn.
    l.Pie({0, 0}, 2, 30, 30, Color(1, 0, 0));
    l.Polyline(lineNaN, LineStyle::Solid(0.5f, Color(1, 0, 0)));
    l.Line({0, 0}, {2, 2}, LineStyle::Solid(-1, Color(1, 0, 0)));
    RgbaImage frame = canvas.Render();
    // An image without pixels would let the loop below pass without checking anything.
    ASSERT_FALSE(frame.Empty());
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) ASSERT_EQ(frame.At(x, y), Black) << x << ", " << y;
}

}  // namespace
}  // namespace render
