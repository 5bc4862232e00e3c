// Utility's test of whether the pointer is over the UI.
#include "core/utility.h"
#include "platform/input/pointer_input.h"

namespace game {
namespace {

Utility::UiRaycast& Raycast() {
    static Utility::UiRaycast raycast;
    return raycast;
}

}  // namespace

void Utility::SetUiRaycast(UiRaycast raycast) {
    Raycast() = std::move(raycast);
}

bool Utility::CheckTouchUI(engine::Scene& scene) {
    if (!Raycast()) return false;
    return Raycast()(scene, input::PointerInput::Of(scene).Position());
}

}  // namespace game
