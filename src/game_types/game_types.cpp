#include "game_types/game_types.h"

#include "actors/actor_types.h"
#include "audio/audio_types.h"
#include "core/core_types.h"
#include "objects/object_types.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/audio/register_components.h"
#include "platform/engine/registry.h"
#include "platform/physics/register_components.h"
#include "platform/render/register_components.h"
#include "platform/ui/register_components.h"
#include "services/service_types.h"
#include "ui/ui_component_types.h"

namespace game {

void RegisterGameTypes() {
    // Engine layer: each module registers its own types.
    render::RegisterComponents();
    physics::RegisterComponents();
    audio::RegisterComponents();
    gui::RegisterComponents();
    // The skeleton module registers nothing of its own; its one component is named here.
    engine::Registry::Instance().Register<anim::SkeletonAnimation>("SkeletonAnimation");
    // The game, folder by folder.
    RegisterCoreTypes();
    RegisterActorTypes();
    RegisterObjectTypes();
    RegisterAudioTypes();
    RegisterUiComponentTypes();
    RegisterServiceTypes();
}

}  // namespace game
