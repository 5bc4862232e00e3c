#pragma once
// Fits the game camera to the screen once at launch (a screen narrower than 9:16 keeps the
// designed width visible) and restores the camera's launch position and size at every level load.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/render/camera.h"

namespace game {

class CameraViewportHandler : public engine::Component {
public:
    static CameraViewportHandler* Instance;
    static constexpr float DesignedAspect = 0.5625f;  // 9:16

    engine::Ref<render::Camera> mainCamera;

    static void Fields(engine::FieldList<CameraViewportHandler>& f);

    // Run-time state, taken at launch and never changed afterwards.
    float scaleheight = 1;
    float originalOrthor = 0;
    engine::Vec3 originalPos;

    void ResetToOriginal();
    // A new screen shape: fits the camera again as at launch and moves its resting size there,
    // so a narrowed or turned window never cuts the level off.
    void OnScreenResized();
    void ZoomAndMove(engine::Vec3 target);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    float _designedOrthor = 0;  // the camera's size before any fit
};

}  // namespace game
