#include "check_scene.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/game_boot.h"
#include "core/game_controller.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/store/prefs_store.h"
#include "save/prefs.h"
#include "ui/ui_controller.h"

namespace tools {
namespace {
constexpr float StartUpSeconds = 0.5f;

// The main scene's roots that talk to the outside: ads, promotions, remote configuration, push
// messages and analytics. Their networks answer on threads of their own at moments no two runs
// share (an interstitial's card would swallow a try's press), so the tools' game runs without them;
// the game asks for them only when they are there.
constexpr std::array<std::string_view, 4> ServiceRoots{"Bridge", "ShowAds", "ServiceControl", "QVcrossinstall"};

bool IsServiceRoot(const nlohmann::ordered_json& node) {
    auto name = node.find("name");
    return name != node.end() && name->is_string() &&
           std::find(ServiceRoots.begin(), ServiceRoots.end(), name->get_ref<const std::string&>()) !=
               ServiceRoots.end();
}

}  // namespace

std::unique_ptr<engine::Scene> OpenCheckScene(const std::string& assets, const char* tool) {
    game::PrepareAssets(assets);
    engine::Screen::Set(540, 960);
    game::Prefs::Use(store::PrefsStore::OpenInMemory());
    auto scene = std::make_unique<engine::Scene>();
    game::PrepareScene(*scene);
    auto main = engine::Resources::LoadJson("Scenes/Main");
    nlohmann::ordered_json doc = main ? *main : nlohmann::ordered_json();
    if (auto objects = doc.find("objects"); objects != doc.end() && objects->is_array()) {
        auto& list = *objects;
        list.erase(std::remove_if(list.begin(), list.end(), IsServiceRoot), list.end());
    }
    if (!main || !scene->LoadSceneJson(doc, "Scenes/Main") || !game::GameController::instance) {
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
