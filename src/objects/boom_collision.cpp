#include "objects/boom_collision.h"

#include <algorithm>

#include "core/utility.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

bool BoomCollision::HasDamaged(const engine::Component* target) const {
    return std::any_of(damages.begin(), damages.end(),
                       [target](const engine::Ref<engine::Component>& d) { return target && d.Get() == target; });
}

void BoomCollision::OnEnable() {
    WakeBodiesInReach();
}

void BoomCollision::WakeBodiesInReach() {
    // Box2D never updates a contact between a sleeping body and a static one, so a box resting
    // beside a bomb would not notice the blast that appears next to it: wake what it covers.
    physics::PhysicsWorld* world = physics::PhysicsWorld::Of(GetScene());
    if (!world) return;
    for (physics::Collider2D* own : GetObject().GetComponents<physics::Collider2D>()) {
        physics::Bounds2D b = own->GetBounds();
        for (physics::Collider2D* c : world->OverlapCircleAll(b.Center(), b.Extents().Length(), physics::AllLayers))
            if (physics::Rigidbody2D* body = c->GetAttachedRigidbody()) body->WakeUp();
    }
}

void BoomCollision::AddExplosionForce() {
    if (_isExplore) return;
    _isExplore = true;
    Utility::Delay(
        this, [this] { Push(); }, PushDelay);
}

void BoomCollision::Push() {
    physics::PhysicsWorld* world = physics::PhysicsWorld::Of(GetScene());
    if (!world) return;
    engine::Vec2 centre = GetTransform().Position().XY();
    // A body with several colliders in reach is pushed once for each of them.
    for (physics::Collider2D* c : world->OverlapCircleAll(centre, _radius)) {
        auto* body = c->GetObject().GetComponent<physics::Rigidbody2D>();
        if (!body) continue;
        engine::Vec2 d = body->GetTransform().Position().XY() - centre;
        float r = d.Length();
        if (r == 0) continue;
        body->AddForce(d.Normalized() * (_force / r));
    }
}

}  // namespace game
