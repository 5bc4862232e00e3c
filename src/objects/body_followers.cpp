/*
 * Three of these act once per enabling, while FixedPosition repeats every physics step; an unset
 * reference means no action.
 */
#include "objects/body_followers.h"

#include "platform/physics/rigidbody2d.h"

namespace game {

void ActiveRigidbodyOnEnable::OnEnable() {
    if (_rigidbody) _rigidbody->SetIsKinematic(false);
}

void FixedPosition::FixedUpdate() {
    if (_myRigid && _targetRigid) _myRigid->MovePosition(_targetRigid->Position());
}

void ObjectFollower::OnEnable() {
    if (followeObj) GetTransform().SetPosition(followeObj->GetTransform().Position());
}

void FollowScale::OnEnable() {
    if (!followScaleObj) return;
    engine::Vec3 s = GetTransform().LocalScale();
    // Only the sign carries over, zero counting as positive: own x 2 against -3 becomes -2.
    s.x *= followScaleObj->GetTransform().LocalScale().x >= 0 ? 1.0f : -1.0f;
    GetTransform().SetLocalScale(s);
}

}  // namespace game
