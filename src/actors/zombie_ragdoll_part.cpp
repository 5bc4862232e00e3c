#include "actors/zombie_ragdoll_part.h"

#include "actors/hit_effect.h"
#include "actors/line_target.h"
#include "actors/zombie.h"
#include "core/bullet.h"
#include "core/event_dispacher.h"
#include "core/event_name.h"
#include "platform/physics/collider2d.h"

namespace game {

namespace {
using StickEvent = EventDispacher<engine::Object*>;
}

void ZombieRagdollPart::OnTriggerEnter2D(physics::Collider2D& other) {
    // A part placed without its zombie cannot tell a boss from a zombie or share the one-arrow
    // limit, so it stays out of the way rather than guess.
    game::Zombie* zombie = Zombie.Get();
    if (IsStick || !zombie || zombie->type == ZombieType::Bot5Hit) return;
    if (LineTarget::IsLineStop(other)) return;
    IsStick = true;
    Bullet* bullet = other.GetObject().GetComponent<Bullet>();
    if (!bullet || bullet->IsStick || zombie->IsStick()) return;
    if (engine::Object* pin = PinningObject(*bullet)) StickToObject(*pin);
}

void ZombieRagdollPart::StickToObject(engine::Object& obj) {
    if (game::Zombie* zombie = Zombie.Get()) zombie->SetIsStick(true);
    AttachJoint(obj);
    engine::Object* fx = HitEffect::Spawn(obj.GetTransform().Position(), nullptr);
    if (!_listening) {
        StickEvent::AddListener(EventName::OnChangeStickTarget,
                                StickEvent::Handler::Of(this, &ZombieRagdollPart::ChangeStickTarget));
        _listening = true;
    }
    if (fx) fx->SetParent(&GetObject(), true);
}

void ZombieRagdollPart::ChangeStickTarget(engine::Object* obj) {
    if (obj) SetJointTarget(obj->GetTransform().Position().XY());
}

void ZombieRagdollPart::Update() {
    // The held arrow was destroyed or replaced by a stuck copy: let the body fall.
    if (!IsStick || _objectToStick) return;
    DestroyJoint();
    StopListening();
}

void ZombieRagdollPart::OnDestroy() {
    StopListening();
}

void ZombieRagdollPart::StopListening() {
    if (!_listening) return;
    StickEvent::RemoveListener(EventName::OnChangeStickTarget,
                               StickEvent::Handler::Of(this, &ZombieRagdollPart::ChangeStickTarget));
    _listening = false;
}

}  // namespace game
