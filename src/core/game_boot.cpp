#include "core/game_boot.h"

#include "core/utility.h"
#include "game_types/game_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/ui_events.h"

namespace game {

bool PrepareAssets(const std::filesystem::path& assetsFolder) {
    engine::Resources::SetRoot(assetsFolder);
    bool ok = engine::Layers::LoadFile(assetsFolder / "settings" / "layers.json");
    RegisterGameTypes();
    return ok;
}

void PrepareScene(engine::Scene& scene) {
    // The world exists before the scene's colliders wake, so they join it as they are built.
    auto& world = scene.Extension<physics::PhysicsWorld>();
    world.LoadSettingsFile(engine::Resources::Root() / "settings" / "physics.json");
    input::PointerInput::Of(scene);
    gui::UiEvents::Of(scene);
    // A press on a button is the UI's, never the start of an aim.
    Utility::SetUiRaycast([](engine::Scene& s, engine::Vec2 screen) { return gui::UiEvents::Of(s).IsOverUi(screen); });
}

}  // namespace game
