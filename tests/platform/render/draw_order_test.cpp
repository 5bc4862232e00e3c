// Sorting of draw commands by (layer, order), stable for equal keys, across batches and spaces.
#include <gtest/gtest.h>

#include "platform/render/font.h"
#include "render_canvas.h"

namespace render {
namespace {
using engine::Color;

TEST(DrawOrder, HigherLayerThenHigherOrderThenLaterSubmissionDrawsOnTop) {
    struct Case {
        const char* name;
        DrawKey first, second;  // red is submitted first, green second
        Rgba8 onTop;
    };
    const Case cases[] = {
        {"equal keys keep submission order", DrawKey::World(0, 0), DrawKey::World(0, 0), Green},
        {"higher layer first", DrawKey::World(2, 0), DrawKey::World(1, 0), Red},
        {"higher order first", DrawKey::World(0, 5), DrawKey::World(0, 4), Red},
        {"layer outranks order", DrawKey::World(1, -50), DrawKey::World(0, 99), Red},
        {"negative layers sort below zero", DrawKey::World(0, 0), DrawKey::World(-1, 0), Red},
        {"screen space sorts with the world", DrawKey::Screen(3, 0), DrawKey::World(2, 0), Red},
    };
    // A square over the frame's centre, in whichever space the key names.
    auto cover = [](DrawList& list, Color colour, DrawKey key) {
        list.Rectangle(key.space == Space::Screen ? Rect{30, 30, 40, 40} : Rect{-2, -2, 4, 4}, colour, key);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderCanvas canvas;
        cover(canvas.list, Color(1, 0, 0), c.first);
        cover(canvas.list, Color(0, 1, 0), c.second);
        EXPECT_TRUE(SameColour(canvas.Render().At(50, 50), c.onTop));
    }
}

TEST(DrawOrder, ManyEqualKeysStayInSubmissionOrder) {
    RenderCanvas canvas;
    // Enough commands that an unstable sort would reorder some of them.
    for (int i = 0; i < 200; ++i) {
        float shade = static_cast<float>(i) / 199.0f;
        canvas.list.Rectangle({-1, -1, 2, 2}, Color(shade, 0, 1 - shade), DrawKey::World(i % 2 ? 7 : 3));
    }
    EXPECT_TRUE(SameColour(canvas.Render().At(50, 50), Red)) << "the last of the higher layer wins";
}

TEST(DrawOrder, TextBetweenShapesKeepsItsPlace) {
    Font font = Font::Load(DD_ASSETS_DIR "/fonts/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(font.IsValid());
    TextStyle style;
    style.size = 60;
    style.hAlign = HAlign::Center;
    style.vAlign = VAlign::Middle;

    auto whitePixels = [](const RgbaImage& frame) {
        int n = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) n += frame.At(x, y) == White;
        return n;
    };
    RenderCanvas below, above;
    // The text lands between two shape batches; the cover above it must still hide it.
    below.list.Circle({3, 3}, 1, Color(0, 0, 1), DrawKey::World(0));
    below.list.Rectangle({0, 0, 100, 100}, Color(1, 0, 0), DrawKey::Screen(2));
    below.list.Text(font, "MM", {50, 50}, style, DrawKey::Screen(1));
    EXPECT_EQ(whitePixels(below.Render()), 0);

    above.list.Rectangle({0, 0, 100, 100}, Color(1, 0, 0), DrawKey::Screen(2));
    above.list.Text(font, "MM", {50, 50}, style, DrawKey::Screen(3));
    EXPECT_GT(whitePixels(above.Render()), 100);
}

}  // namespace
}  // namespace render
