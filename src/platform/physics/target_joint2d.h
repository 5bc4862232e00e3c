#pragma once
// A spring that pulls a point of the body (`anchor`, in the object's space) toward a world point
// (b2MouseJoint, its stiffness and damping from frequency and damping ratio). The target is what
// code sets; with autoConfigureTarget it starts where the anchor is when the joint is made.

#include "platform/physics/joint2d.h"

namespace physics {

class TargetJoint2D : public Joint2D {
public:
    Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);
    Vec2 Target() const { return _target; }
    void SetTarget(Vec2 target);
    float MaxForce() const { return _maxForce; }
    void SetMaxForce(float force);
    float Frequency() const { return _frequency; }
    void SetFrequency(float hertz);
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio);
    bool AutoConfigureTarget() const { return _autoConfigureTarget; }
    void SetAutoConfigureTarget(bool autoConfigure) { _autoConfigureTarget = autoConfigure; }

    static void Fields(engine::FieldList<TargetJoint2D>& f);

protected:
    b2Joint* Make(b2World& world, b2Body* own, b2Body* ground) override;

private:
    void ApplySpring();

    Vec2 _anchor;
    Vec2 _target;
    float _maxForce = 1000;
    float _frequency = 5;
    float _dampingRatio = 1;
    bool _autoConfigureTarget = false;
};

}  // namespace physics
