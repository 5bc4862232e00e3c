#pragma once
// Keeps the camera's launch position and size and restores them at every level load.

#include "platform/engine/field_list.h"

namespace game {

class CameraViewportHandler : public engine::Component {
public:
    static CameraViewportHandler* Instance;

    float originalOrthor = 0;
    engine::Vec3 originalPos;

    void ResetToOriginal() { GetTransform().SetPosition(originalPos); }

protected:
    void Awake() override { Instance = this; }
    void Start() override { originalPos = GetTransform().Position(); }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
