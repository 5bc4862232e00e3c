/*
 * Builds a revolute joint from the fields and keeps it in step with them. Setters store the value
 * and, if a joint exists, change it in place without a rebuild; otherwise Make picks the value up
 * later. Fields use degrees and Box2D radians, so values are converted on the way in and out.
 */
#include "platform/physics/hinge_joint2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/box2d_bridge.h"

namespace physics {

using engine::Deg2Rad;
using engine::Rad2Deg;

b2Joint* HingeJoint2D::Make(b2World& world, b2Body* own, b2Body* other) {
    b2RevoluteJointDef def;
    def.bodyA = other;
    def.bodyB = own;
    PinAnchors(own, other, def.localAnchorA, def.localAnchorB, def.referenceAngle);
    def.enableLimit = _useLimits;
    // Box2D needs lower <= upper, and the fields may hold them in either order.
    def.lowerAngle = std::min(_lowerAngle, _upperAngle) * Deg2Rad;
    def.upperAngle = std::max(_lowerAngle, _upperAngle) * Deg2Rad;
    def.enableMotor = _useMotor;
    def.motorSpeed = _motorSpeed * Deg2Rad;
    def.maxMotorTorque = std::max(0.0f, _maxMotorTorque);
    def.collideConnected = EnableCollision();
    return world.CreateJoint(&def);
}

// Unchecked cast: valid because Make creates nothing but revolute joints.
static b2RevoluteJoint* Revolute(b2Joint* j) {
    return static_cast<b2RevoluteJoint*>(j);
}

void HingeJoint2D::SetUseLimits(bool use) {
    _useLimits = use;
    if (B2Joint()) Revolute(B2Joint())->EnableLimit(use);
}

// Swapped arguments are sorted: (90, 0) is stored as 0 and 90 and reaches Box2D as 0 and about
// 1.571.
void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    _lowerAngle = std::min(lowerDegrees, upperDegrees);
    _upperAngle = std::max(lowerDegrees, upperDegrees);
    if (B2Joint()) Revolute(B2Joint())->SetLimits(_lowerAngle * Deg2Rad, _upperAngle * Deg2Rad);
}

void HingeJoint2D::SetUseMotor(bool use) {
    _useMotor = use;
    if (B2Joint()) Revolute(B2Joint())->EnableMotor(use);
}

void HingeJoint2D::SetMotorSpeed(float degreesPerSecond) {
    _motorSpeed = degreesPerSecond;
    if (B2Joint()) Revolute(B2Joint())->SetMotorSpeed(degreesPerSecond * Deg2Rad);
}

void HingeJoint2D::SetMaxMotorTorque(float torque) {
    _maxMotorTorque = std::max(0.0f, torque);
    if (B2Joint()) Revolute(B2Joint())->SetMaxMotorTorque(_maxMotorTorque);
}

// Reads 0 while no joint exists.
float HingeJoint2D::JointAngle() const {
    return B2Joint() ? Revolute(B2Joint())->GetJointAngle() * Rad2Deg : 0;
}
float HingeJoint2D::JointSpeed() const {
    return B2Joint() ? Revolute(B2Joint())->GetJointSpeed() * Rad2Deg : 0;
}

}  // namespace physics
