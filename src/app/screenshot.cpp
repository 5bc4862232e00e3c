#include "app/screenshot.h"

#include <SDL2/SDL_hints.h>

#include <string>

#include "platform/engine/log.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"

namespace app {

bool WriteOffscreenScreenshot(engine::Scene& scene, const std::string& path, int width, int height, bool overlay) {
    // The software renderer draws into a plain surface: no display and no video driver are involved.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto renderer = render::Renderer::CreateOffscreen(width, height);
    if (!renderer) {
        engine::Log::Error("SCREENSHOT: no off-screen target; " + path + " not written");
        return false;
    }
    render::SceneRenderer sceneRenderer;
    sceneRenderer.SetDebugOverlay(overlay);
    return WriteScreenshot(sceneRenderer, scene, *renderer, path);
}

bool WriteScreenshot(render::SceneRenderer& sceneRenderer, engine::Scene& scene, render::Renderer& renderer,
                     const std::string& path) {
    sceneRenderer.Draw(scene, renderer);
    render::RgbaImage image = renderer.CaptureRgba();
    // The frame is opaque: three channels make a smaller file of the same picture.
    if (image.Empty() || !render::WritePng(path, image, render::PngChannels::Rgb)) {
        engine::Log::Error("SCREENSHOT: " + path + " not written");
        return false;
    }
    engine::Log::Info("SCREENSHOT: wrote " + path + " (" + std::to_string(image.width) + "x" +
                      std::to_string(image.height) + ")");
    return true;
}

}  // namespace app
