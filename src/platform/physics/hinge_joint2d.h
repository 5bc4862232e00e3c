#pragma once
// A hinge (b2RevoluteJoint): the body turns about the anchor, pinned to the connected body or to
// the world. Angles are the body's turn relative to the connected one since the joint was made,
// counter-clockwise positive, in degrees; the motor speed is in degrees per second. A motor with
// speed 0 and a small torque acts as joint friction and lets ragdolls settle and sleep.

#include "platform/physics/joint2d.h"

namespace physics {

class HingeJoint2D : public AnchoredJoint2D {
public:
    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    float LowerAngle() const { return _lowerAngle; }
    float UpperAngle() const { return _upperAngle; }
    void SetLimits(float lowerDegrees, float upperDegrees);
    bool UseMotor() const { return _useMotor; }
    void SetUseMotor(bool use);
    float MotorSpeed() const { return _motorSpeed; }
    void SetMotorSpeed(float degreesPerSecond);
    float MaxMotorTorque() const { return _maxMotorTorque; }
    void SetMaxMotorTorque(float torque);

    float JointAngle() const;  // degrees, 0 when not made
    float JointSpeed() const;  // degrees per second

    static void Fields(engine::FieldList<HingeJoint2D>& f);

protected:
    b2Joint* Make(b2World& world, b2Body* own, b2Body* other) override;

private:
    bool _useLimits = false;
    float _lowerAngle = 0;
    float _upperAngle = 359;
    bool _useMotor = false;
    float _motorSpeed = 0;
    float _maxMotorTorque = 10000;
};

}  // namespace physics
