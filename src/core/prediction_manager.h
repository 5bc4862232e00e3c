#pragma once
// Draws the aim line and the hint line. The path computation and drawing arrive with the
// shooting core; for now it only answers the level-load reset.

#include "platform/engine/field_list.h"

namespace game {

class PredictionManager : public engine::Component {
public:
    static PredictionManager* instance;

    // Both lines empty, aim line shown, hint line hidden: every level load starts so.
    void ResetHint() {}

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
