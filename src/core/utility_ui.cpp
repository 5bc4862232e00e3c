// Utility's test of whether the pointer is over the UI.
#include "core/utility.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_events.h"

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

namespace game {

std::vector<engine::Object*> Utility::GetEventSystemRaycastResults(engine::Scene& scene) {
    const auto& pointer = input::PointerInput::Of(scene);
    // A pointer event keeps the origin unless exactly one touch is down.
    const engine::Vec2 at = pointer.Held() && pointer.TouchCount() == 1 ? pointer.Position() : engine::Vec2{0, 0};
    return gui::UiEvents::Of(scene).RaycastAll(at);
}

bool Utility::IsPointerOverUIElement(const std::vector<engine::Object*>& results, std::string_view layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    for (const engine::Object* o : results)
        if (o && o->Layer() == layer) return true;
    return false;
}

bool Utility::IsPointerOverLayerElement(engine::Scene& scene, std::string_view layerName) {
    return IsPointerOverUIElement(GetEventSystemRaycastResults(scene), layerName);
}

engine::Vec3 Utility::GetWidgetWorldPoint(const engine::Object& target) {
    return target.GetTransform().Position();
}

engine::Vec3 Utility::GetWorldPointInWidget(const engine::Object& target, engine::Vec3 worldPoint) {
    engine::Vec2 local = target.GetTransform().InverseTransformPoint(worldPoint.XY());
    return {local.x, local.y, 0};
}

void Utility::ScrollRectCenterOnItem(gui::ScrollView& scrollView, const engine::Object& target) {
    const engine::Transform& view = scrollView.GetTransform();
    const engine::Vec2 item = view.InverseTransformPoint(GetWidgetWorldPoint(target).XY());
    // The viewport is centred on the scroll view; the list scrolls vertically only, and scrolling
    // further down lifts the item.
    const float dy = 0 - item.y;
    scrollView.SetScrollPosition(scrollView.ScrollPosition() + dy);
}

}  // namespace game
