/*
 * Fits the camera's size to the screen's shape, keeps the result as a resting state and returns to
 * it after a tweened move. Awake fits the size and Start records it, so their order matters. Later
 * resizes start again from _designedOrthor, so repeated fits do not add up.
 */
#include "core/camera_viewport_handler.h"

#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/tween/tween_system.h"

namespace game {

CameraViewportHandler* CameraViewportHandler::Instance = nullptr;

void CameraViewportHandler::Awake() {
    Instance = this;
    if (mainCamera) _designedOrthor = mainCamera->orthographicSize;
    scaleheight = engine::Screen::Aspect() / DesignedAspect;
    // On a 9:20 screen the aspect is 0.45 and scaleheight 0.8, so a size of 5 becomes 6.25.
    if (scaleheight < 1 && mainCamera) mainCamera->orthographicSize /= scaleheight;
}

void CameraViewportHandler::OnScreenResized() {
    if (!mainCamera) return;
    const float before = originalOrthor;
    scaleheight = engine::Screen::Aspect() / DesignedAspect;
    originalOrthor = scaleheight < 1 ? _designedOrthor / scaleheight : _designedOrthor;
    // A camera at rest follows at once; one zoomed in on a win keeps its zoom until the next reset.
    if (mainCamera->orthographicSize == before) mainCamera->orthographicSize = originalOrthor;
}

void CameraViewportHandler::Start() {
    originalOrthor = mainCamera ? mainCamera->orthographicSize : 0;
    originalPos = GetTransform().Position();
}

void CameraViewportHandler::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CameraViewportHandler::ResetToOriginal() {
    auto& tweens = tween::TweenSystem::Of(GetScene());
    // Running tweens are stopped first, or they would overwrite the restored values. The size
    // tween is registered under the camera pointer, hence the separate Manager().Kill.
    tweens.Kill(GetObject());
    if (mainCamera) {
        tweens.Kill(mainCamera->GetObject());
        tweens.Manager().Kill(mainCamera.Get());
    }
    GetTransform().SetPosition(originalPos);
    if (mainCamera) mainCamera->orthographicSize = originalOrthor;
}

void CameraViewportHandler::ZoomAndMove(engine::Vec3 target) {
    auto& tweens = tween::TweenSystem::Of(GetScene());
    tweens.MoveTo(GetObject(), {target.x, target.y, -10}, 1.0f);
    if (!mainCamera) return;
    // The tween may outlive the camera, so both lambdas test this reference at every call.
    engine::Ref<render::Camera> cam = mainCamera;
    tweens.Manager().To<float>(
        cam.Get(), [cam] { return cam ? cam->orthographicSize : 0.0f; },
        [cam](const float& v) {
            if (cam) cam->orthographicSize = v;
        },
        originalOrthor / 0.625f, 0.5f);
}

}  // namespace game
