// Creating the drawing target: off-screen sizes, and a window through SDL's headless video driver.
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/log.h"
#include "render_canvas.h"

namespace render {
namespace {
using engine::Color;

TEST(Renderer, OffscreenTargetHasTheRequestedSize) {
    auto renderer = Renderer::CreateOffscreen(540, 960);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->Width(), 540);
    EXPECT_EQ(renderer->Height(), 960);
    EXPECT_TRUE(renderer->IsSoftware());
}

TEST(Renderer, RefusesTargetsItCannotMake) {
    engine::LogCapture log;
    struct Size {
        int w, h;
    };
    // The last size fails on width alone, 20000 being above the limit of 16384.
    for (Size s : {Size{0, 960}, Size{540, 0}, Size{-1, -1}, Size{20000, 10}})
        EXPECT_EQ(Renderer::CreateOffscreen(s.w, s.h), nullptr) << s.w << "x" << s.h;
    EXPECT_EQ(log.Count("RENDER: off-screen size must be 1..16384 pixels, got 0x960"), 1);
    EXPECT_EQ(Renderer::CreateForWindow(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("RENDER: no window to draw into"));
    // Four refused sizes and one missing window, each logged once.
    EXPECT_EQ(log.Lines().size(), 5u);
}

// Two one-coloured triangles sharing a level edge, the second with a right angle under it: SDL's
// software renderer takes such a pair for a rectangle unless the mesh keeps them apart.
TEST(Renderer, TrianglePairsThatLookLikeARectangleDrawAsTriangles) {
    auto renderer = Renderer::CreateOffscreen(200, 200);
    ASSERT_TRUE(renderer);
    Mesh mesh;
    // Without blending, a covered pixel is exactly white, so the count below measures coverage and
    // nothing else.
    mesh.SetBlend(SDL_BLENDMODE_NONE);
    const SDL_Color white{255, 255, 255, 255};
    // Both triangles use the level edge from a to b at y = 80; the second has its right angle at
    // b, with `below` straight under it.
    int a = mesh.AddVertex({40, 80}, white), b = mesh.AddVertex({160, 80}, white);
    int above = mesh.AddVertex({100, 20}, white), below = mesh.AddVertex({160, 180}, white);
    mesh.AddTriangle(a, b, above);
    mesh.AddTriangle(a, b, below);
    renderer->Clear(Color::Black());
    renderer->DrawMesh(mesh);
    RgbaImage frame = renderer->CaptureRgba();
    int covered = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) covered += frame.At(x, y) == White;
    // The shared base is 120 pixels and the heights are 60 and 100, giving 3600 and 6000. The box
    // around both would cover 120 * 160 = 19200.
    EXPECT_NEAR(covered, 3600 + 6000, 60) << "the two triangles' areas, not a box around them";
}

TEST(Renderer, DrawsIntoAWindowOnTheHeadlessVideoDriver) {
    // SDL picks its driver while the video subsystem starts, so the variable has to be set before
    // that call.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The renderer lives in this inner scope so that it is destroyed before the window it
        // draws into.
        engine::LogCapture log;
        auto renderer = Renderer::CreateForWindow(window);
        ASSERT_TRUE(renderer);
        EXPECT_TRUE(renderer->IsSoftware()) << "a headless driver takes the software path";
        EXPECT_TRUE(log.Contains("RENDER: drawing with the software renderer"));
        EXPECT_EQ(renderer->Width(), 64);
        EXPECT_EQ(renderer->Height(), 48);

        DrawList list;
        list.SetClearColor(Color::Black());
        list.Circle({0, 0}, 1, Color(1, 0, 0));
        // Size 2 on 48 rows gives 12 pixels per unit, so the disc has a 12-pixel radius around
        // (32, 24) and (2, 2) stays clear.
        list.Draw(*renderer, Camera2D({0, 0}, 2, 64, 48));
        // Read back before Present, since SDL leaves the back buffer's contents undefined after
        // presenting.
        RgbaImage frame = renderer->CaptureRgba();
        EXPECT_TRUE(SameColour(frame.At(32, 24), Red));
        EXPECT_TRUE(SameColour(frame.At(2, 2), Black));
        renderer->Present();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace render
