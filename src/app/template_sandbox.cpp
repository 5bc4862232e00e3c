/*
 * Replaces the open level with one built in memory from level 1's JSON and a single template.
 * CheckTemplate tests whether the resource exists, without building it. OpenTemplateSandbox
 * prepares the document before it removes the old level, so a frame that cannot be read leaves
 * that level standing; a failure while building comes after the removal.
 */
#include "app/template_sandbox.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "core/game_controller.h"
#include "core/level.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "ui/game_play.h"
#include "ui/ui_controller.h"

namespace app {
namespace {

constexpr const char* FrameLevel = "Levels/Level_1";

// Level 1's frame (its scenery, borders, ground and archer) without its hostage and zombie, and the
// template standing free in the middle, so it falls, rolls and takes arrows as it would in a level.
// No zombie is listed: the sandbox is never won.
std::optional<nlohmann::ordered_json> SandboxLevel(const std::string& resourcePath) {
    auto shipped = engine::Resources::LoadJson(FrameLevel);
    if (!shipped || !shipped->contains("root")) return std::nullopt;
    // The edits go to a copy, so the loaded document stays as it was read.
    nlohmann::ordered_json doc = *shipped;
    nlohmann::ordered_json& root = doc["root"];
    root["name"] = "TemplateSandbox";
    // The component's list is emptied along with the removal of the child below, so it does not
    // refer to an object that is no longer there.
    for (auto& component : root["components"])
        if (component.value("type", "") == "MainLevel") component["zombies"] = nlohmann::ordered_json::array();
    nlohmann::ordered_json kept = nlohmann::ordered_json::array();
    for (auto& child : root["children"]) {
        const std::string name = child.value("name", "");
        if (name != "Girl" && name != "Zombie") kept.push_back(child);
    }
    // Must stay the last child: OpenTemplateSandbox takes the last one for the template when it
    // sets the level's label.
    kept.push_back({{"template", resourcePath}, {"position", {1.2f, -1.0f}}});
    root["children"] = kept;
    return doc;
}

}  // namespace

std::string CheckTemplate(const std::string& resourcePath) {
    if (!engine::Resources::Exists(resourcePath))
        return "no template '" + resourcePath + "' (a resource path such as Objects/Bomb, without .json)";
    return {};
}

bool OpenTemplateSandbox(engine::Scene& scene, const std::string& resourcePath) {
    game::GameController* gc = game::GameController::instance;
    if (!gc) {
        engine::Log::Error("TEMPLATE: the main scene has no game controller; no sandbox");
        return false;
    }
    std::optional<nlohmann::ordered_json> doc = SandboxLevel(resourcePath);
    if (!doc) {
        engine::Log::Error(std::string("TEMPLATE: the sandbox's frame ") + FrameLevel + " could not be read");
        return false;
    }
    gc->DestroyLevel();
    engine::Object* level = scene.InstantiateJson(*doc, gc->levelParent.Get(), "sandbox");
    // The test for children also protects the lookup of the last child below, which has no valid
    // index when there are none.
    if (!level || level->ChildCount() == 0) {
        engine::Log::Error("TEMPLATE: '" + resourcePath + "' could not be built");
        return false;
    }
    // The controller's references are set by hand, because the level is instantiated here and not
    // through the controller.
    gc->currentLevelObject = level;
    gc->currentLevel = level->GetComponent<game::Level>();
    // The label is optional, so each link to it is checked before use.
    if (auto* ui = game::UIController::instance; ui && ui->gamePlay && ui->gamePlay->levelName)
        ui->gamePlay->levelName->text = level->Child(level->ChildCount() - 1)->Name();
    engine::Log::Info("TEMPLATE: " + resourcePath + " opened alone");
    return true;
}

}  // namespace app
