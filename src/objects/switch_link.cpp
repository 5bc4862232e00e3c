/*
 * Draws a wire and a lamp for each object in the lists of the TrapSwitch on the same object. Start
 * builds the links once, so later changes to those lists add none, and LateUpdate then refreshes
 * ends and colours every frame.
 */
#include "objects/switch_link.h"

#include <string>

#include "objects/trap_switch.h"
#include "platform/engine/scene.h"

namespace game {

void SwitchLink::Start() {
    _switch = GetObject().GetComponent<TrapSwitch>();
    if (!_switch) return;
    for (auto* list : {&_switch->_objShows, &_switch->_objHides})
        for (auto& target : *list)
            if (target) AddLink(*target);
    // Gives the new wires their ends and colours without waiting for the first LateUpdate.
    Refresh();
}

void SwitchLink::AddLink(engine::Object& target) {
    // Counts from the links already stored, so the first pair is Wire1 and Lamp1.
    const std::string n = std::to_string(_links.size() + 1);
    // Children of the switch, so a hidden switch takes its links with it; they hold no collider.
    engine::Object* wireObj = GetScene().CreateObject("Wire" + n, &GetObject());
    auto* wire = wireObj->AddComponent<render::LineRenderer>();
    wire->width = wireWidth;
    wire->sortingLayer = "Props";
    wire->sortingOrder = -2;  // under the switch and its lamp
    engine::Object* lampObj = GetScene().CreateObject("Lamp" + n, &GetObject());
    auto* lamp = lampObj->AddComponent<render::ShapeRenderer>();
    lamp->shape = "circle";
    lamp->radius = lampRadius;
    lamp->outline = engine::Color{27 / 255.0f, 27 / 255.0f, 36 / 255.0f, 1.0f};
    lamp->outlineWidth = 0.025f;
    lamp->sortingLayer = "Effects";  // over the target it marks
    _links.push_back({&target, wire, lamp});
}

void SwitchLink::LateUpdate() {
    Refresh();
}

void SwitchLink::Refresh() {
    const bool lit = _switch && _switch->IsSwitch;
    engine::Color wireColor = lit ? onColor : offColor;
    // Only the wire is thinned: a colour alpha of 1 with wireAlpha 0.75 draws at 0.75, while the
    // lamp keeps 1.
    wireColor.a *= wireAlpha;
    const engine::Vec3 from = GetTransform().Position();
    for (Link& link : _links) {
        // Only a missing target is skipped; a hidden one is still linked and marked.
        if (!link.target || !link.wire || !link.lamp) continue;
        const engine::Vec3 to = link.target->GetTransform().Position();
        link.wire->SetPositions({from, to});
        link.wire->color = wireColor;
        link.lamp->GetTransform().SetPosition(to);
        link.lamp->fill = lit ? onColor : offColor;
    }
}

}  // namespace game
