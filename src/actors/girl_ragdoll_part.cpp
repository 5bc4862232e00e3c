/*
 * Lets the first contact that is not an aim line stop spend the part, and ties the part to that
 * contact if it is an arrow the whole ragdoll may still take.
 */
#include "actors/girl_ragdoll_part.h"

#include "actors/girl_ragdoll.h"
#include "actors/hit_effect.h"
#include "actors/line_target.h"
#include "core/bullet.h"
#include "platform/physics/collider2d.h"

namespace game {

void GirlRagdollPart::OnTriggerEnter2D(physics::Collider2D& other) {
    // Without its owner the part cannot share the one-arrow limit; it only spends itself.
    if (IsStick) return;
    // Tested before the flag is set, so touching a line stop leaves the part able to catch an
    // arrow later.
    if (LineTarget::IsLineStop(other)) return;
    IsStick = true;
    game::GirlRagdoll* owner = GirlRagdoll.Get();
    Bullet* bullet = other.GetObject().GetComponent<Bullet>();
    if (!owner || !bullet || bullet->IsStick || owner->IsStick) return;
    if (engine::Object* pin = PinningObject(*bullet)) StickToObject(*pin);
}

void GirlRagdollPart::StickToObject(engine::Object& obj) {
    // Claims the ragdoll's single catch, so its other parts refuse later arrows.
    if (game::GirlRagdoll* owner = GirlRagdoll.Get()) owner->IsStick = true;
    AttachJoint(obj);
    if (engine::Object* fx = HitEffect::Spawn(obj.GetTransform().Position(), nullptr))
        fx->SetParent(&GetObject(), true);
}

}  // namespace game
