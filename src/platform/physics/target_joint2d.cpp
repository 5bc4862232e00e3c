/*
 * Builds and retunes a spring that drags a point of a body towards a world target, on top of
 * Box2D's mouse joint. Make creates the joint from the stored settings. Later changes go to the
 * live joint where Box2D has a setter, and otherwise rebuild it. With no joint, the setters still
 * store their values for the next Make.
 */
#include "platform/physics/target_joint2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/box2d_bridge.h"

namespace physics {

b2Joint* TargetJoint2D::Make(b2World& world, b2Body* own, b2Body* ground) {
    Vec2 anchorWorld = GetTransform().TransformPoint(_anchor);
    if (_autoConfigureTarget) _target = anchorWorld;
    b2MouseJointDef def;
    def.bodyA = ground;
    def.bodyB = own;
    def.target = ToB2(anchorWorld);  // Box2D takes the body's grip point from the first target
    def.maxForce = std::max(0.0f, _maxForce);
    b2LinearStiffness(def.stiffness, def.damping, std::max(0.0f, _frequency), std::max(0.0f, _dampingRatio), ground,
                      own);
    def.collideConnected = EnableCollision();
    auto* joint = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
    // The grip is already fixed at the anchor, so moving the target now stretches the spring
    // instead of shifting the grip.
    joint->SetTarget(ToB2(_target));
    return joint;
}

// Stiffness and damping scale with mass, hence the joint's own bodies: 5 Hz at ratio 1 on 1 kg
// against a massless ground gives about 987 and 63.
void TargetJoint2D::ApplySpring() {
    auto* joint = static_cast<b2MouseJoint*>(B2Joint());
    if (!joint) return;
    float stiffness = 0, damping = 0;
    b2LinearStiffness(stiffness, damping, std::max(0.0f, _frequency), std::max(0.0f, _dampingRatio), joint->GetBodyA(),
                      joint->GetBodyB());
    joint->SetStiffness(stiffness);
    joint->SetDamping(damping);
}

void TargetJoint2D::SetAnchor(Vec2 anchor) {
    _anchor = anchor;
    // A mouse joint fixes its grip point at creation, so a new anchor needs a new joint.
    Recreate();
}

void TargetJoint2D::SetTarget(Vec2 target) {
    _target = target;
    if (auto* joint = static_cast<b2MouseJoint*>(B2Joint())) joint->SetTarget(ToB2(target));
}

void TargetJoint2D::SetMaxForce(float force) {
    _maxForce = std::max(0.0f, force);
    if (auto* joint = static_cast<b2MouseJoint*>(B2Joint())) joint->SetMaxForce(_maxForce);
}

void TargetJoint2D::SetFrequency(float hertz) {
    _frequency = hertz;
    ApplySpring();
}

void TargetJoint2D::SetDampingRatio(float ratio) {
    _dampingRatio = ratio;
    ApplySpring();
}

}  // namespace physics
