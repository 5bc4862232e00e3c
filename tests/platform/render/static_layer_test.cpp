// The still layer: it holds the bottom of the frame that stays the same, lets go the moment any
// of it changes, and the frame looks as it would drawn live throughout.

#include <gtest/gtest.h>

#include "render_canvas.h"

namespace render {
namespace {

using engine::Color;

// Six still blocks, then one that moves by `shift`, then a still block over it.
void Record(DrawList& list, float shift, Color wallColour = Color::Hex(0x6b8e4e)) {
    list.SetBackground(Color::Hex(0x2b3d5c), Color::Hex(0x8fb3d1));
    for (int i = 0; i < 6; ++i)
        list.Rectangle({-4.5f + 1.5f * static_cast<float>(i), -4, 1, 2},
                       ShapeStyle(i == 2 ? wallColour : Color::Hex(0x6b8e4e)).WithOutline(Color::Hex(0x1b1b24), 0.1f),
                       DrawKey::World(0, i));
    list.Circle({-3.0f + shift, 1}, 1.2f, ShapeStyle(Color(1, 0.5f, 0.2f, 0.8f)), DrawKey::World(1));
    list.Rectangle({-1, 2, 2, 1}, ShapeStyle(Color::Hex(0x444444)), DrawKey::World(2));
}

// What the same commands look like drawn all live, by a renderer that has held nothing.
RgbaImage Live(float shift, Color wallColour) {
    RenderCanvas canvas;
    Record(canvas.list, shift, wallColour);
    return canvas.Render();
}

// Channel by channel, within 2.
void ExpectSame(const RgbaImage& a, const RgbaImage& b, int line = __builtin_LINE()) {
    SCOPED_TRACE("compared at line " + std::to_string(line));
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    int off = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) off += std::abs(int(a.pixels[i]) - int(b.pixels[i])) > 2 ? 1 : 0;
    EXPECT_EQ(off, 0);
}

TEST(StaticLayerTest, HoldsTheStillBottomAndLetsGoWhenItChanges) {
    RenderCanvas canvas;
    Color wall = Color::Hex(0x6b8e4e);
    int frame = 0;
    auto draw = [&] {
        Record(canvas.list, 0.1f * static_cast<float>(frame++), wall);
        return canvas.Render();
    };
    for (int i = 0; i + 1 < StaticLayer::SteadyFrames; ++i) {
        draw();
        EXPECT_EQ(canvas.renderer->Layer().HeldCommands(), 0) << "held before it was steady";
    }
    draw();  // steady long enough: held from the next frame on
    RgbaImage held = draw();
    EXPECT_EQ(canvas.renderer->Layer().HeldCommands(), 6) << "the six blocks under the moving circle";
    ExpectSame(held, Live(0.1f * static_cast<float>(frame - 1), wall));

    // A held block changes colour: that frame is drawn live, and right.
    wall = Color::Hex(0xaa2222);
    RgbaImage changed = draw();
    EXPECT_EQ(canvas.renderer->Layer().HeldCommands(), 0);
    ExpectSame(changed, Live(0.1f * static_cast<float>(frame - 1), wall));
    for (int i = 0; i < StaticLayer::SteadyFrames; ++i) draw();
    EXPECT_EQ(canvas.renderer->Layer().HeldCommands(), 6) << "held again once steady";
    RgbaImage again = draw();
    ExpectSame(again, Live(0.1f * static_cast<float>(frame - 1), wall));

    // Another background under the same blocks: everything is drawn anew.
    const float shift = 0.1f * static_cast<float>(frame);
    Record(canvas.list, shift, wall);
    canvas.list.SetBackground(Color::Hex(0x000000), Color::Hex(0xffffff));
    RgbaImage restyled = canvas.Render();
    EXPECT_EQ(canvas.renderer->Layer().HeldCommands(), 0);
    RenderCanvas other;
    Record(other.list, shift, wall);
    other.list.SetBackground(Color::Hex(0x000000), Color::Hex(0xffffff));
    ExpectSame(restyled, other.Render());
}

TEST(StaticLayerTest, AFrameThatOnlyMovesHoldsNothing) {
    RenderCanvas canvas;
    for (int frame = 0; frame < 3 * StaticLayer::SteadyFrames; ++frame) {
        // Every command moves every frame.
        canvas.list.SetBackground(Color::Hex(0x2b3d5c), Color::Hex(0x8fb3d1));
        for (int i = 0; i < 8; ++i)
            canvas.list.Circle({-4.0f + static_cast<float>(i) + 0.05f * static_cast<float>(frame), 0}, 0.4f,
                               ShapeStyle(Color::Hex(0xffffff)));
        canvas.Render();
        EXPECT_EQ(canvas.renderer->Layer().HeldCommands(), 0);
    }
}

}  // namespace
}  // namespace render
