#include "check_scene.h"

#include <cstdio>

#include "core/game_boot.h"
#include "core/game_controller.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/store/prefs_store.h"
#include "save/prefs.h"
#include "ui/ui_controller.h"

namespace tools {
namespace {
constexpr float StartUpSeconds = 0.5f;
}

std::unique_ptr<engine::Scene> OpenCheckScene(const std::string& assets, const char* tool) {
    game::PrepareAssets(assets);
    engine::Screen::Set(540, 960);
    game::Prefs::Use(store::PrefsStore::OpenInMemory());
    auto scene = std::make_unique<engine::Scene>();
    game::PrepareScene(*scene);
    if (!scene->LoadSceneFile("Scenes/Main") || !game::GameController::instance) {
        std::fprintf(stderr, "%s: the main scene could not be loaded from %s\n", tool, assets.c_str());
        return nullptr;
    }
    scene->StartPending();
    // Start-up routines (the first launch's tutorial hint, hosted by the game controller) come due
    // now, not on the first level a tool loads.
    scene->RunFor(StartUpSeconds, 1.0f / 60.0f);
    if (game::UIController* ui = game::UIController::instance) {
        ui->winPopup = nullptr;
        ui->losePopup = nullptr;
    }
    return scene;
}

}  // namespace tools
