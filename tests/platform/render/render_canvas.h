#pragma once
// A small off-screen target for render tests: 100 x 100 pixels, camera at the origin with
// orthographic size 5, so one world unit is 10 pixels and world (0, 0) is pixel (50, 50).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace render {

inline std::ostream& operator<<(std::ostream& os, const Rgba8& c) {
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// Colours equal within `tolerance` per channel (alpha ignored: frames are opaque).
inline testing::AssertionResult SameColour(Rgba8 actual, Rgba8 expected, int tolerance = 2) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "colour " << actual << ", expected " << expected << " +-" << tolerance;
}

inline constexpr Rgba8 Black{0, 0, 0, 255};
inline constexpr Rgba8 White{255, 255, 255, 255};
inline constexpr Rgba8 Red{255, 0, 0, 255};
inline constexpr Rgba8 Green{0, 255, 0, 255};
inline constexpr Rgba8 Blue{0, 0, 255, 255};

inline engine::Color ToColor(Rgba8 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

struct RenderCanvas {
    explicit RenderCanvas(int width = 100, int height = 100, float orthographicSize = 5)
        : renderer(Renderer::CreateOffscreen(width, height)), camera({0, 0}, orthographicSize, width, height) {
        list.SetClearColor(engine::Color::Black());
    }

    RgbaImage Render() {
        list.Flush(*renderer, camera);
        return renderer->CaptureRgba();
    }
    // The pixel under a world point.
    Rgba8 AtWorld(const RgbaImage& image, engine::Vec2 world) const {
        engine::Vec2 s = camera.WorldToScreen(world);
        return image.At(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)));
    }

    std::unique_ptr<Renderer> renderer;
    Camera2D camera;
    DrawList list;
};

}  // namespace render
