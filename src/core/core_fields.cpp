// The designer field lists of the shooting core's and the game flow's components.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "actors/zombie.h"
#include "core/bullet.h"
#include "core/camera_viewport_handler.h"
#include "core/charactor.h"
#include "core/charactor_stun.h"
#include "core/game_controller.h"
#include "core/input_manager.h"
#include "core/level.h"
#include "core/main_level.h"
#include "core/prediction_manager.h"
#include "core/show_hide.h"
#include "platform/engine/field_codec.h"

namespace game {

// Each string is a key of its own beside the member pointer: renaming the member in C++ leaves the
// key as it was, and a field missing from the list is not offered to designers.
void Bullet::Fields(engine::FieldList<Bullet>& f) {
    f.Add("bulletType", &Bullet::bulletType).Add("_stickRigidbody", &Bullet::_stickRigidbody);
    f.Add("_stickObj", &Bullet::_stickObj).Add("_damage", &Bullet::_damage);
}

void CameraViewportHandler::Fields(engine::FieldList<CameraViewportHandler>& f) {
    // The launch size and position are not listed, because they are taken from the camera at run
    // time.
    f.Add("mainCamera", &CameraViewportHandler::mainCamera);
}

void Charactor::Fields(engine::FieldList<Charactor>& f) {
    // The loaded arrow and IsStun stay out of the list, being state that Reload, DestroyBullet and
    // the stun code change during play.
    f.Add("onTouchOff", &Charactor::onTouchOff).Add("onTouchShow", &Charactor::onTouchShow);
    f.Add("playerAnim", &Charactor::playerAnim).Add("attackAnim", &Charactor::attackAnim);
    f.Add("idleAnim", &Charactor::idleAnim).Add("firePoint", &Charactor::firePoint);
    f.Add("linePoint", &Charactor::linePoint).Add("objRotate", &Charactor::objRotate);
    // A path rather than an object reference, since Reload instantiates a fresh arrow from it each
    // time.
    f.Add("shootTemplate", &Charactor::shootTemplate);
}

void CharactorStun::Fields(engine::FieldList<CharactorStun>& f) {
    // StunSeconds is a compile-time constant, so the length of the stun cannot be set from here.
    f.Add("_charactor", &CharactorStun::_charactor).Add("_skeletonAnim", &CharactorStun::_skeletonAnim);
    f.Add("_idleAnim", &CharactorStun::_idleAnim).Add("_stunAnim", &CharactorStun::_stunAnim);
}

void GameController::Fields(engine::FieldList<GameController>& f) {
    f.Add("levelParent", &GameController::levelParent).Add("effectComplete", &GameController::effectComplete);
    f.Add("canvasScaler", &GameController::canvasScaler);
    f.Add("captureCanvasScaler", &GameController::captureCanvasScaler);
    f.Add("unlockAllLevel", &GameController::unlockAllLevel).Add("imageCapturing", &GameController::imageCapturing);
}

void InputManager::Fields(engine::FieldList<InputManager>& f) {
    // The PointerEvent members hold std::function listeners, which are added through AddListener
    // instead of being listed.
    f.Add("swipeThreshold", &InputManager::swipeThreshold).Add("timeThreshold", &InputManager::timeThreshold);
}

void Level::Fields(engine::FieldList<Level>& f) {
    // The lose set has no entry: whoever causes the loss hands it over through SetCurrentShowHide.
    f.Add("showhideWin", &Level::showhideWin);
}

void MainLevel::Fields(engine::FieldList<MainLevel>& f) {
    // Takes in the base class's list; without it showhideWin would be missing from the fields of a
    // MainLevel.
    f.Include<Level>();
    f.Add("charactor", &MainLevel::charactor).Add("zombies", &MainLevel::zombies);
    f.Add("hintAngles", &MainLevel::hintAngles).Add("hintWaits", &MainLevel::hintWaits);
    f.Add("hintAimWindows", &MainLevel::hintAimWindows).Add("hintTimeWindows", &MainLevel::hintTimeWindows);
}

void PredictionManager::Fields(engine::FieldList<PredictionManager>& f) {
    f.Add("line", &PredictionManager::line).Add("lineHint", &PredictionManager::lineHint);
    f.Add("target", &PredictionManager::target).Add("lineMask", &PredictionManager::lineMask);
}

void ShowHide::Fields(engine::FieldList<ShowHide>& f) {
    f.Add("objShows", &ShowHide::objShows).Add("objHides", &ShowHide::objHides);
}

}  // namespace game
