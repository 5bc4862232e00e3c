/*
 * Builds the aim line's stop by cloning the owner's colliders through the component registry.
 * IsLineStop later knows that child by what Awake gave it: its name, its Target and a parent with
 * a LineTarget. Change these marks in both methods together.
 */
#include "actors/line_target.h"

#include <memory>
#include <string>

#include "actors/target.h"
#include "core/prediction_manager.h"
#include "platform/engine/layers.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider2d.h"

namespace game {

bool LineTarget::IsLineStop(const physics::Collider2D& collider) {
    const engine::Object& o = collider.GetObject();
    return o.Name() == ChildName && o.Parent() && o.Parent()->GetComponent<LineTarget>() && o.GetComponent<Target>();
}

void LineTarget::Awake() {
    engine::Object& owner = GetObject();
    // A copy of an object that already has its stop (a cloned level object) keeps that one.
    if (engine::Object* existing = owner.Find(ChildName); existing && existing->GetComponent<Target>()) return;
    // Read once on waking; a later change of lineMask does not move the stop.
    std::string layerName = PredictionManager::instance ? PredictionManager::instance->lineMask : "Wall";
    int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) {
        engine::Log::Error("TARGET: no physics layer '" + layerName + "' for the aim line's stop on " + owner.Name());
        return;
    }
    // Checked before the child is created, so a failure leaves no empty stop behind.
    auto colliders = owner.GetComponents<physics::Collider2D>();
    if (colliders.empty()) {
        engine::Log::Error("TARGET: " + owner.Name() + " has no collider for the aim line to stop at");
        return;
    }
    engine::Object* stop = GetScene().CreateObject(ChildName, &owner);
    stop->SetLayer(layer);
    const auto& registry = engine::Registry::Instance();
    for (physics::Collider2D* source : colliders) {
        // Looked up by the component itself, so the copy gets the source's own collider type.
        const engine::ComponentType* type = registry.Find(*source);
        if (!type) continue;
        std::unique_ptr<engine::Component> copy = type->create();
        type->Copy(*source, *copy, engine::CopyContext{});
        auto* collider = static_cast<physics::Collider2D*>(stop->AddComponent(std::move(copy)));
        // Set after the copy, which may have brought over a solid source's setting.
        collider->SetIsTrigger(true);
    }
    stop->AddComponent<Target>();
}

}  // namespace game
