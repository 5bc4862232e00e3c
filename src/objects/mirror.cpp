#include "objects/mirror.h"

#include <cmath>

#include "core/bullet.h"
#include "core/level_state.h"
#include "core/prediction_manager.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace game {

void Mirror::OnTriggerEnter2D(physics::Collider2D& other) {
    Bullet* arrow = other.GetObject().GetComponent<Bullet>();
    if (!arrow || arrow->bulletType != BulletType::Arrow || arrow->IsStick) return;
    if (!arrow->Rb || !arrow->Rb->Simulated()) return;  // a loaded arrow is not flying yet
    Reflect(*arrow);
}

void Mirror::Reflect(Bullet& arrow) {
    engine::Vec2 d = arrow.MoveDirection.Normalized();
    if (d == engine::Vec2{}) return;
    physics::PhysicsWorld* world = physics::PhysicsWorld::Of(GetScene());
    if (!world) return;
    // The same surface, point and normal the aim line's ray meets: cast along the arrow's flight
    // from behind it and keep the hit on this mirror.
    engine::Vec2 from = arrow.Rb->Position() - d * LookBack;
    unsigned mask = 1u << GetObject().Layer();
    for (const physics::RaycastHit2D& hit : world->RaycastAll(from, d, LookBack * 2 + 1, mask)) {
        if (!hit.collider || &hit.collider->GetObject() != &GetObject()) continue;
        engine::Vec2 out = engine::Vec2::Reflect(d, hit.normal);
        // The arrow leaves from where the line bounces, as the line's next leg starts.
        engine::Vec2 at = hit.point + out * PredictionManager::StartOffset;
        arrow.MoveDirection = out;
        arrow.GetTransform().SetPosition({at.x, at.y, arrow.GetTransform().Position().z});
        arrow.GetTransform().SetRotation(std::atan2(out.y, out.x) * engine::Rad2Deg);
        arrow.Rb->SetVelocity(out * GlobalParameters::ArrowSpeed);
        return;
    }
}

}  // namespace game
