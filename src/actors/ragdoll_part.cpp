/*
 * Ties a part to an arrow's pinning body with a target joint and moves the joint's target to that
 * body on each physics step. Joint and body are held by separate references: once the body is gone
 * the target keeps its last position, and once the joint is gone nothing is moved.
 */
#include "actors/ragdoll_part.h"

#include "core/bullet.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace game {

engine::Object* RagdollPart::PinningObject(const Bullet& bullet) {
    if (physics::Rigidbody2D* rb = bullet._stickRigidbody.Get()) return &rb->GetObject();
    engine::Log::Error("RAGDOLL: arrow " + bullet.GetObject().Name() + " has no pinning body to catch");
    return nullptr;
}

void RagdollPart::FixedUpdate() {
    // Runs before the world step, so the spring pulls towards where the arrow is now.
    if (IsStick && _objectToStick) SetJointTarget(_objectToStick->GetTransform().Position().XY());
}

void RagdollPart::SetJointTarget(engine::Vec2 target) {
    if (_joint) _joint->SetTarget(target);
}

void RagdollPart::AttachJoint(engine::Object& obj) {
    auto* joint = GetObject().AddComponent<physics::TargetJoint2D>();
    // Turned off before the target is set, so the joint uses the given point instead of working
    // out its own.
    joint->SetAutoConfigureTarget(false);
    joint->SetTarget(obj.GetTransform().Position().XY());
    joint->SetFrequency(JointFrequency);
    joint->SetMaxForce(JointMaxForce);
    joint->SetDampingRatio(JointDampingRatio);
    _joint = joint;
    _objectToStick = &obj;
}

void RagdollPart::DestroyJoint() {
    if (_joint) GetScene().Destroy(_joint.Get());
    // Cleared at once, so later target updates do nothing whenever the destruction takes effect.
    _joint.Reset();
}

}  // namespace game
