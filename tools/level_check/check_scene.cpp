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
    if (game::UIController* ui = game::UIController::instance) {
        ui->winPopup = nullptr;
        ui->losePopup = nullptr;
    }
    return scene;
}

}  // namespace tools
