// Fonts and text: loading, measuring, drawing with alignment and colour, the texture cache.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/render/font.h"
#include "render_canvas.h"

namespace render {
namespace {
using engine::Color;
using engine::Vec2;

// Follows text from font file to finished pixels: fonts are loaded and measured, strings are
// queued on a canvas's draw list, and the rendered frame is read back. Exact glyph shapes are not
// fixed here, so the drawing tests compare the box around the drawn pixels with where the style
// should have put it, which relies on a black background. The last test watches the renderer's
// text cache instead, whose size changes as strings are drawn and frames are presented.
const char* const Regular = DD_ASSETS_DIR "/fonts/DejaVuSans.ttf";

// Bounds of the pixels that differ from black, or an empty rect when there are none.
Rect InkBounds(const RgbaImage& frame) {
    // Starting values lie outside the image, so the first inked pixel replaces all four, and maxX
    // still at -1 afterwards means nothing was drawn. The + 1 below counts both end pixels: ink
    // only in column 7 gives a width of 1, not 0.
    int minX = frame.width, minY = frame.height, maxX = -1, maxY = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (!(frame.At(x, y) == Black)) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    if (maxX < 0) return {};
    return {float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1)};
}

TEST(Text, ShippedFontsLoadAndMeasure) {
    for (const char* path : {Regular, DD_ASSETS_DIR "/fonts/DejaVuSans-Bold.ttf"}) {
        Font font = Font::Load(path);
        ASSERT_TRUE(font.IsValid()) << path;
        Vec2 one = font.Measure("Level 1", 32), longer = font.Measure("Level 1 of 80", 32);
        EXPECT_GT(one.x, 0);
        EXPECT_GT(one.y, 20);
        EXPECT_GT(longer.x, one.x);
        // The factor leaves room for line spacing: if one line measures 37, two must exceed 66.6.
        EXPECT_GT(font.Measure("Level 1\nof 80", 32).y, 1.8f * one.y) << "two lines";
        EXPECT_EQ(font.Measure("", 32).x, 0);
    }
}

TEST(Text, DrawsInItsColourWhereItsAlignmentPutsIt) {
    Font font = Font::Load(Regular);
    ASSERT_TRUE(font.IsValid());
    const Vec2 anchor{100, 50};
    struct Case {
        HAlign h;
        VAlign v;
    };
    // Three cases cover each horizontal and each vertical alignment once; they do not cover all
    // nine pairings.
    for (const Case& c :
         {Case{HAlign::Left, VAlign::Top}, Case{HAlign::Center, VAlign::Middle}, Case{HAlign::Right, VAlign::Bottom}}) {
        SCOPED_TRACE(static_cast<int>(c.h));
        RenderCanvas canvas(200, 100);
        TextStyle style;
        style.size = 24;
        style.color = Color(0, 1, 0);
        style.hAlign = c.h;
        style.vAlign = c.v;
        canvas.list.Text(font, "Hello", anchor, style, DrawKey::Screen(0));
        RgbaImage frame = canvas.Render();
        Rect ink = InkBounds(frame);
        // Has to stop the test: an empty rect has MaxX 0 and MaxY 0, which would pass the Right
        // and Bottom checks below without any text.
        ASSERT_GT(ink.width * ink.height, 0) << "the text drew something";
        EXPECT_LT(ink.width, 100);
        const float slack = 4;  // glyph bearings keep the ink a little inside the text box
        switch (c.h) {
            case HAlign::Left:
                EXPECT_GE(ink.x, anchor.x - 1);
                break;
            case HAlign::Center:
                EXPECT_NEAR(ink.Center().x, anchor.x, slack);
                break;
            case HAlign::Right:
                EXPECT_LE(ink.MaxX(), anchor.x + 1);
                break;
        }
        switch (c.v) {
            case VAlign::Top:
                EXPECT_GE(ink.y, anchor.y - 1);
                break;
            case VAlign::Middle:
                EXPECT_NEAR(ink.Center().y, anchor.y, slack);
                break;
            case VAlign::Bottom:
                EXPECT_LE(ink.MaxY(), anchor.y + 1);
                break;
        }

        // Glyph edges are blended with the black background, so only the pixel with the most green
        // shows the full tint. White text would reach the same green, but its red and blue would
        // then fail the comparison.
        Rgba8 strongest{};
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (frame.At(x, y).g > strongest.g) strongest = frame.At(x, y);
        EXPECT_TRUE(SameColour(strongest, Green, 4)) << "tinted, not white";
    }
}

TEST(Text, WorldTextScalesWithTheCamera) {
    Font font = Font::Load(Regular);
    TextStyle style;
    style.size = 2;  // world units
    RenderCanvas near(200, 200, 5), far(200, 200, 10);
    near.list.Text(font, "Hi", {0, 0}, style);
    far.list.Text(font, "Hi", {0, 0}, style);
    // Doubling the view size from 5 to 10 should halve the ink, say 30 pixels against 15.
    // Whole-pixel bounds make the ratio inexact, hence 1.7 to 2.3 is accepted.
    float nearHeight = InkBounds(near.Render()).height, farHeight = InkBounds(far.Render()).height;
    EXPECT_NEAR(nearHeight / farHeight, 2.0f, 0.3f);
}

TEST(Text, BadFontsLoadEmptyWithAnErrorAndDrawNothing) {
    engine::LogCapture log;
    Font missing = Font::Load("no/such/font.ttf");
    // A file of plain text, to reach the failure of reading a font rather than of finding one.
    Font notAFont = Font::Load(DD_ASSETS_DIR "/fonts/LICENSE-DejaVu.txt");
    EXPECT_FALSE(missing.IsValid());
    EXPECT_FALSE(notAFont.IsValid());
    EXPECT_TRUE(log.Contains("FONT: failed to load no/such/font.ttf"));
    EXPECT_TRUE(log.Contains("FONT: failed to load " DD_ASSETS_DIR "/fonts/LICENSE-DejaVu.txt"));
    EXPECT_EQ(missing.Measure("x", 20).x, 0);

    RenderCanvas canvas;
    canvas.list.Text(missing, "Hello", {10, 10}, {}, DrawKey::Screen(0));
    EXPECT_EQ(InkBounds(canvas.Render()).width, 0);
}

TEST(Text, RenderedStringsAreCachedAndDroppedWhenUnused) {
    Font font = Font::Load(Regular);
    RenderCanvas canvas;
    TextStyle style;
    TextCache& cache = canvas.renderer->Texts();
    for (int frame = 0; frame < 3; ++frame) {
        style.color = frame == 1 ? Color(1, 0, 0) : Color::White();  // colour is a tint, not a new entry
        canvas.list.Text(font, "Score", {0, 0}, style, DrawKey::Screen(0));
        canvas.Render();
        canvas.renderer->Present();
    }
    EXPECT_EQ(cache.Size(), 1u);
    canvas.list.Text(font, "Score 1", {0, 0}, style, DrawKey::Screen(0));
    canvas.Render();
    EXPECT_EQ(cache.Size(), 2u);
    // Only presents happen here, so neither string is drawn again and both grow old. The 40 extra
    // frames keep the test from depending on the exact frame an entry is dropped.
    for (uint64_t i = 0; i < TextCache::KeepFrames + 40; ++i) canvas.renderer->Present();
    EXPECT_EQ(cache.Size(), 0u);
}

}  // namespace
}  // namespace render
