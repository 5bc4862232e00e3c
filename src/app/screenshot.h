#pragma once
// --screenshot: the last frame as a PNG, written once at exit and never inside the frame loop
// (encoding a frame costs far more than drawing one).

#include <string>

namespace engine {
class Scene;
}
namespace render {
class Renderer;
class SceneRenderer;
}  // namespace render

namespace app {

// Headless: draws the scene as it stands through the software renderer at width x height, with
// no window and no video driver. False with a tagged error line when it cannot.
bool WriteOffscreenScreenshot(engine::Scene& scene, const std::string& path, int width, int height,
                              bool overlay = false);

// A window: draws the scene once more into its renderer and writes that frame before any present.
bool WriteScreenshot(render::SceneRenderer& sceneRenderer, engine::Scene& scene, render::Renderer& renderer,
                     const std::string& path);

}  // namespace app
