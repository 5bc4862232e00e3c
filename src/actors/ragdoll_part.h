#pragma once
// What every ragdoll body that can catch an arrow shares: its one-contact flag, the spring that
// ties it to the arrow's pinning body, and following that body each physics step so the part is
// dragged behind the arrow and hangs where it stops.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/contact_receiver.h"
#include "platform/physics/target_joint2d.h"

namespace game {

class Bullet;

class RagdollPart : public engine::Component, public physics::ContactReceiver {
public:
    // The spring, the same on every part: stiff enough to drag a body along at arrow speed
    // without it stretching out, damped so it does not swing about the arrow.
    static constexpr float JointFrequency = 15.0f;
    static constexpr float JointMaxForce = 100000.0f;
    static constexpr float JointDampingRatio = 1.0f;

    // The part has had its first trigger contact; from then on it never catches an arrow again.
    bool IsStick = false;
    // The arrow's pinning body that the part follows; public so the arrow side can see it.
    engine::Ref<engine::Object> _objectToStick;

    physics::TargetJoint2D* Joint() const { return _joint.Get(); }

protected:
    void FixedUpdate() override;

    // The arrow's pinning object, or null (with an error line) for an arrow made without one.
    static engine::Object* PinningObject(const Bullet& bullet);
    // Adds the spring towards `obj`'s position and starts following it.
    void AttachJoint(engine::Object& obj);
    void DestroyJoint();
    // No effect while the part holds no spring.
    void SetJointTarget(engine::Vec2 target);

    engine::Ref<physics::TargetJoint2D> _joint;
};

}  // namespace game
