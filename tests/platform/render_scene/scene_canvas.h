#pragma once
// A scene with a main camera drawn off-screen by a SceneRenderer: 200 x 200 pixels with the camera
// at the origin and orthographic size 2.5, so one world unit is 40 pixels and world (0, 0) is
// pixel (100, 100). The background is one flat colour so covered pixels are easy to tell.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "platform/engine/scene.h"
#include "platform/render/camera.h"
#include "platform/render/register_components.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"

namespace render {

inline std::ostream& operator<<(std::ostream& os, const Rgba8& c) {
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

inline testing::AssertionResult SameColour(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "colour " << actual << ", expected " << expected;
}

inline constexpr Rgba8 Black{0, 0, 0, 255};
inline constexpr Rgba8 White{255, 255, 255, 255};
inline constexpr Rgba8 Red{255, 0, 0, 255};
inline constexpr Rgba8 Green{0, 255, 0, 255};
inline constexpr Rgba8 Blue{0, 0, 255, 255};

struct SceneCanvas {
    explicit SceneCanvas(engine::Color background = engine::Color::Black(), int width = 200, int height = 200)
        : renderer(Renderer::CreateOffscreen(width, height)) {
        RegisterComponents();
        engine::Object* cam = scene.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 2.5f;
        camera->backgroundTop = camera->backgroundBottom = background;
    }

    RgbaImage Render() {
        sceneRenderer.Draw(scene, *renderer);
        return renderer->CaptureRgba();
    }
    Rgba8 AtWorld(const RgbaImage& image, engine::Vec2 world) const {
        engine::Vec2 s = sceneRenderer.View().WorldToScreen(world);
        return image.At(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)));
    }

    engine::Scene scene;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
    SceneRenderer sceneRenderer;
};

}  // namespace render
