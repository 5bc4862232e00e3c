#include "ui/image_capturing.h"

#include <SDL2/SDL_hints.h>

#include <chrono>
#include <future>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/files/safe_file.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "ui/share_folders.h"
#include "ui/share_panel.h"
#include "ui/ui_controller.h"

namespace game {
namespace {

// Runs on a worker: encodes and writes, and answers an error text (empty on success). It logs
// nothing itself; the main thread does.
std::string EncodeAndWrite(render::RgbaImage image, std::filesystem::path path) {
    std::vector<uint8_t> bytes = render::EncodePng(image, render::PngChannels::Rgb);
    if (bytes.empty()) return "the picture could not be encoded";
    // The cache folder is made if missing; the picture's own name is never a link followed.
    std::string error;
    files::SafeFolder folder = files::SafeFolder::Open(path.parent_path(), true, error);
    std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!folder.IsOpen() || !folder.WriteWhole(path.filename().string(), data, error))
        return "cannot write " + path.string() + ": " + error;
    return {};
}

}  // namespace

bool ImageCapturing::WaitForEncoding = false;

std::filesystem::path& ImageCapturing::Folder() {
    static std::filesystem::path folder = ShareCacheFolder();
    return folder;
}

void ImageCapturing::TakeLevelScreenshot(PixelRect boundary) {
    if (_busy) return;  // one picture at a time; a second press waits for the first
    StartRoutine(Capture(boundary));
}

engine::Routine ImageCapturing::Capture(PixelRect boundary) {
    co_await engine::EndOfFrame();
    if (boundary.width < MinSide || boundary.height < MinSide) co_return;
    _busy = true;
    const int w = static_cast<int>(boundary.width), h = static_cast<int>(boundary.height);
    render::RgbaImage image;
    {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        auto target = render::Renderer::CreateOffscreen(w, h);
        if (!target) {
            engine::Log::Error("SHARE: no off-screen target for the picture");
            _busy = false;
            co_return;
        }
        // The screens and the ads are not in the picture, and the card is only there: all is put
        // back before anything else draws.
        std::vector<float> alphas;
        for (auto& group : hiddenWhileCapturing) {
            alphas.push_back(group ? group->alpha : 1);
            if (group) group->alpha = 0;
        }
        const bool cardWasShown = shownWhileCapturing && shownWhileCapturing->ActiveSelf();
        if (shownWhileCapturing) shownWhileCapturing->SetActive(true);
        render::SceneRenderer drawer;
        drawer.Draw(GetScene(), *target);
        if (shownWhileCapturing) shownWhileCapturing->SetActive(cardWasShown);
        for (size_t i = 0; i < hiddenWhileCapturing.size(); ++i)
            if (hiddenWhileCapturing[i]) hiddenWhileCapturing[i]->alpha = alphas[i];
        SDL_Rect area{static_cast<int>(boundary.x), static_cast<int>(boundary.y), w, h};
        image = target->CaptureRgba(area);
    }
    if (UIController* ui = UIController::instance; ui && ui->sharePanel)
        ui->sharePanel->SetPreview(image.width, image.height, image.pixels);
    const std::filesystem::path path = Folder() / FileName;
    auto job = std::async(std::launch::async, EncodeAndWrite, std::move(image), path);
    // A headless run has no frames to keep smooth, only game time to keep exact: it waits here.
    if (WaitForEncoding) job.wait();
    co_await engine::WaitUntil([&job] { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const std::string error = job.get();
    _busy = false;
    if (!error.empty()) {
        engine::Log::Error("SHARE: " + error);
        co_return;
    }
    UIController* ui = UIController::instance;
    if (ui && ui->sharePanel) ui->sharePanel->Show(path, Subject, Text, Title);
}

}  // namespace game
