/*
 * Registers the shooting and level-flow components in one call, pairing each class with the string
 * that stands for it in templates. Zombies, traps, audio, screens and the engine's own types are
 * not among them.
 */
#include "core/core_types.h"

#include "core/bullet.h"
#include "core/camera_viewport_handler.h"
#include "core/charactor.h"
#include "core/charactor_stun.h"
#include "core/game_controller.h"
#include "core/hint.h"
#include "core/input_manager.h"
#include "core/main_level.h"
#include "core/prediction_manager.h"
#include "core/show_hide.h"
#include "platform/engine/registry.h"

namespace game {

void RegisterCoreTypes() {
    auto& r = engine::Registry::Instance();
    // Shooting core.
    r.Register<Charactor>("Charactor");
    r.Register<CharactorStun>("CharactorStun");
    r.Register<Bullet>("Bullet");
    // Comes from bullet.h, so it needs no include of its own.
    r.Register<BulletCollisionStick>("BulletCollisionStick");
    r.Register<Hint>("Hint");
    r.Register<InputManager>("InputManager");
    r.Register<followCamera>("followCamera");
    // Game flow.
    r.Register<GameController>("GameController");
    r.Register<Level>("Level");
    // Registered apart from its base class Level, since each key creates one class.
    r.Register<MainLevel>("MainLevel");
    r.Register<ItemLevel>("ItemLevel");
    r.Register<PredictionManager>("PredictionManager");
    r.Register<CameraViewportHandler>("CameraViewportHandler");
    r.Register<ShowHide>("ShowHide");
}

}  // namespace game
