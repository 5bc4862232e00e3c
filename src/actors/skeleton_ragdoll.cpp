/*
 * Spends the part on its first contact other than an aim line stop, and ties it there if that is
 * an arrow with a pinning body.
 */
#include "actors/skeleton_ragdoll.h"

#include "actors/line_target.h"
#include "core/bullet.h"
#include "platform/physics/collider2d.h"

namespace game {

void SkeletonRagdoll::OnTriggerEnter2D(physics::Collider2D& other) {
    if (IsStick) return;
    if (LineTarget::IsLineStop(other)) return;
    IsStick = true;
    Bullet* bullet = other.GetObject().GetComponent<Bullet>();
    if (!bullet) return;
    if (engine::Object* pin = PinningObject(*bullet)) StickToObject(*pin);
}

}  // namespace game
