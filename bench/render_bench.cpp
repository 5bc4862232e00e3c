// Cost of drawing one frame of a typical level off-screen at 540 x 960 through the software
// renderer: about 60 shapes, a 100-point aim line and some text, recorded and flushed per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"

namespace {
using engine::Color;
using engine::Vec2;
using render::DrawKey;
using render::DrawList;
using render::Fill;
using render::LineStyle;
using render::ShapeStyle;

// Each benchmark builds its own instance before its timing loop, so creating the renderer, loading
// the font and computing the aim path stay out of the measured time.
struct BenchScene {
    BenchScene() : renderer(render::Renderer::CreateOffscreen(540, 960)), camera({0, 0}, 8, 540, 960) {
        font = render::Font::Load(DD_ASSETS_DIR "/fonts/DejaVuSans-Bold.ttf");
        // A hint path of 100 points curving up across the screen.
        for (int i = 0; i < 100; ++i) {
            // Dividing by 99, the last index, makes t run from 0 to exactly 1, so x goes from -3.5
            // to 3.5; dividing by 100 would stop the path short.
            float t = static_cast<float>(i) / 99.0f;
            aim.push_back({-3.5f + 7.0f * t, -5.0f + 6.0f * t * (1.4f - t) + 0.3f * std::sin(12.0f * t)});
        }
    }

    // The frame number moves the zombies, the saw and the title, so successive frames differ.
    // Nothing here clears the list: a caller that records without flushing has to do it, as
    // BM_RecordOnly does.
    void Record(DrawList& l, int frame) const {
        const Color outline = Color::Hex(0x1b1b24);
        l.SetBackground(Color::Hex(0x2b3d5c), Color::Hex(0x8fb3d1));
        // Ground, walls and platforms: 12 outlined blocks.
        for (int i = 0; i < 12; ++i) {
            // Blocks are 0.7 wide at steps of 0.75, leaving gaps of 0.05; x runs from -4.5 to
            // 3.75, and i % 4 varies the height from 1.2 to 1.5.
            float x = -4.5f + 0.75f * static_cast<float>(i);
            l.Rectangle(
                {x, -8, 0.7f, 1.2f + 0.1f * static_cast<float>(i % 4)},
                ShapeStyle(Fill::Vertical(Color::Hex(0x6b8e4e), Color::Hex(0x4a3b2a))).WithOutline(outline, 0.06f),
                DrawKey::World(0, i));
        }
        // Eight zombies of five parts each: body capsule, head, two arms, a concave jaw.
        for (int z = 0; z < 8; ++z) {
            // Adding z to the frame shifts each zombie's phase, so they bob out of step. One full
            // bob takes about 126 frames (2 pi / 0.05) and moves y between -4.5 and -3.5.
            Vec2 at{-3.5f + static_cast<float>(z), -4.0f + 0.5f * std::sin(0.05f * static_cast<float>(frame + z))};
            ShapeStyle skin = ShapeStyle(Color::Hex(0x7fb069)).WithOutline(outline, 0.05f);
            l.Capsule(at, at + Vec2{0, 0.8f}, 0.25f, skin, DrawKey::World(2, z));
            l.Circle(at + Vec2{0, 1.2f}, 0.3f, skin, DrawKey::World(2, z));
            l.Capsule(at + Vec2{0.1f, 0.7f}, at + Vec2{0.5f, 0.4f}, 0.08f, skin, DrawKey::World(2, z));
            l.Capsule(at + Vec2{-0.1f, 0.7f}, at + Vec2{-0.5f, 0.5f}, 0.08f, skin, DrawKey::World(2, z));
            // The fourth point, at 1.05 between neighbours at 1.1, makes the notch that keeps this
            // polygon concave; level with them it would be a plain rectangle.
            const Vec2 jaw[] = {at + Vec2{-0.2f, 1.0f}, at + Vec2{0.2f, 1.0f}, at + Vec2{0.2f, 1.1f},
                                at + Vec2{0, 1.05f}, at + Vec2{-0.2f, 1.1f}};
            l.Polygon(jaw, Color::Hex(0x3a2a2a), DrawKey::World(2, z));
        }
        // Props: bombs, boxes and a saw.
        for (int i = 0; i < 4; ++i) {
            Vec2 c{-3.0f + 2.0f * static_cast<float>(i), 2.0f};
            l.RoundedRect({c.x - 0.4f, c.y - 0.4f, 0.8f, 0.8f}, 0.1f,
                          ShapeStyle(Color::Hex(0xb5835a)).WithOutline(outline, 0.05f), DrawKey::World(1, i));
            l.Circle(c + Vec2{0, 1.5f}, 0.35f, ShapeStyle(Color::Hex(0x333333)).WithOutline(outline, 0.05f),
                     DrawKey::World(1, i));
        }
        // The sweep stays at 300 while both ends advance by one per frame; frame 90 spans 90 to
        // 390, as the angles are not wrapped.
        l.Pie({0, 5}, 0.8f, static_cast<float>(frame), static_cast<float>(frame) + 300, Color::Hex(0xc0c0c0),
              DrawKey::World(1));
        // The archer, the aim line and its end marker.
        l.Capsule({0, -6}, {0, -5.2f}, 0.25f, ShapeStyle(Color::Hex(0x4f6d7a)).WithOutline(outline, 0.05f),
                  DrawKey::World(3));
        l.Circle({0, -4.8f}, 0.28f, ShapeStyle(Color::Hex(0xf2c894)).WithOutline(outline, 0.05f), DrawKey::World(3));
        l.Arc({0.2f, -5.4f}, 0.5f, -80, 80, LineStyle::Solid(0.06f, Color::Hex(0x6b4226)), DrawKey::World(3));
        LineStyle line = LineStyle::Solid(0.08f, Color(1, 1, 1, 0.8f));
        // Alpha falls from 0.8 to 0.2, so the line has two different end colours.
        line.endColor = Color(1, 1, 1, 0.2f);
        l.Polyline(aim, line, DrawKey::World(4));
        l.Circle(aim.back(), 0.12f, Color(1, 1, 1, 0.8f), DrawKey::World(4));
        // UI: three buttons with labels and a level title.
        render::TextStyle label;
        label.size = 28;
        label.hAlign = render::HAlign::Center;
        label.vAlign = render::VAlign::Middle;
        const char* const names[] = {"Replay", "Hint", "Skip"};
        for (int i = 0; i < 3; ++i) {
            // Left edges fall at 30, 200 and 370. The last button ends at 510, leaving the same 30
            // margin on the 540 wide screen, and x + 70 with y 895 is the button's centre.
            float x = 30.0f + 170.0f * static_cast<float>(i);
            l.RoundedRect({x, 860, 140, 70}, 20, ShapeStyle(Color::Hex(0xf4a259)).WithOutline(outline, 4),
                          DrawKey::Screen(10));
            l.Text(font, names[i], {x + 70, 895}, label, DrawKey::Screen(11));
        }
        // Copied after the alignment is set, so the title is centred on x = 270, half the screen
        // width.
        render::TextStyle title = label;
        title.size = 44;
        // The number changes every 600 frames: frame 599 shows level 12 and frame 600 level 13.
        // The string is rebuilt every frame and counts towards the recording cost.
        l.Text(font, "Level " + std::to_string(12 + frame / 600), {270, 60}, title, DrawKey::Screen(11));
    }

    std::unique_ptr<render::Renderer> renderer;
    render::Camera2D camera;
    render::Font font;
    // Filled once by the constructor and must not be empty, because Record calls aim.back().
    std::vector<Vec2> aim;
};

// Times recording, flushing and presenting together, reusing one list throughout. The argument
// turns antialiasing on (1) or off (0) before the loop starts.
void BM_DrawFrame(benchmark::State& state) {
    BenchScene scene;
    DrawList list;
    list.SetAntialiasing(state.range(0) != 0);
    int frame = 0;
    for (auto _ : state) {
        scene.Record(list, frame++);
        list.Flush(*scene.renderer, scene.camera);
        scene.renderer->Present();
    }
    state.SetLabel(state.range(0) ? "antialiased" : "aliased");
}
BENCHMARK(BM_DrawFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Recording the commands alone: what calling code pays per frame before anything is drawn.
void BM_RecordOnly(benchmark::State& state) {
    BenchScene scene;
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        scene.Record(list, frame++);
        benchmark::DoNotOptimize(list.Size());
        // Clearing lies inside the timed loop, so its cost is included; without it commands would
        // pile up from one iteration to the next.
        list.Clear();
    }
}
BENCHMARK(BM_RecordOnly)->Unit(benchmark::kMicrosecond);

// One frame is drawn before the loop, so only reading the pixels back is timed.
void BM_CaptureRgba(benchmark::State& state) {
    BenchScene scene;
    DrawList list;
    scene.Record(list, 0);
    list.Flush(*scene.renderer, scene.camera);
    for (auto _ : state) benchmark::DoNotOptimize(scene.renderer->CaptureRgba());
}
BENCHMARK(BM_CaptureRgba)->Unit(benchmark::kMillisecond);

// Why PNG writing stays out of the frame loop.
void BM_EncodePng(benchmark::State& state) {
    BenchScene scene;
    DrawList list;
    scene.Record(list, 0);
    list.Flush(*scene.renderer, scene.camera);
    // Captured once, so every iteration encodes the same pixels and neither drawing nor readback
    // enters the time.
    render::RgbaImage frame = scene.renderer->CaptureRgba();
    for (auto _ : state) benchmark::DoNotOptimize(render::EncodePng(frame, render::PngChannels::Rgb));
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

}  // namespace
