#include "core/game_boot.h"

#include "core/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/physics_world.h"

namespace game {

bool PrepareAssets(const std::filesystem::path& assetsFolder) {
    engine::Resources::SetRoot(assetsFolder);
    bool ok = engine::Layers::LoadFile(assetsFolder / "settings" / "layers.json");
    RegisterComponentTypes();
    return ok;
}

void PrepareScene(engine::Scene& scene) {
    // The world exists before the scene's colliders wake, so they join it as they are built.
    auto& world = scene.Extension<physics::PhysicsWorld>();
    world.LoadSettingsFile(engine::Resources::Root() / "settings" / "physics.json");
    input::PointerInput::Of(scene);
}

}  // namespace game
