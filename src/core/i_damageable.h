#pragma once
// The description of one hit that a damage source (arrow, trap, laser, stone, explosion) hands to a
// zombie: where it landed, what the hit effect follows, and what a pinned arrow is attached to.
// The source fills these in just before it calls Zombie::Damage.

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/tracked.h"

namespace game {

class IDamageable {
public:
    virtual ~IDamageable() = default;

    // World point of the hit; z is 0.
    engine::Vec3 ContactPoint{};
    // The object whose transform the hit effect is parented to (it follows the collider that was hit).
    engine::Ref<engine::Object> FxHitParent;
    // The object a pinned arrow becomes a child of (the one carrying the ZombieCollision that was hit).
    engine::Ref<engine::Object> StickObjParent;
};

}  // namespace game
