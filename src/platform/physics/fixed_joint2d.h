#pragma once
// Glues the body to the connected one (or the world) at the anchor, keeping their relative angle
// (b2WeldJoint). A frequency above 0 makes the angular hold springy.

#include "platform/physics/joint2d.h"

namespace physics {

class FixedJoint2D : public AnchoredJoint2D {
public:
    float Frequency() const { return _frequency; }
    void SetFrequency(float hertz);
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio);

    static void Fields(engine::FieldList<FixedJoint2D>& f);

protected:
    b2Joint* Make(b2World& world, b2Body* own, b2Body* other) override;

private:
    float _frequency = 0;
    float _dampingRatio = 0;
};

}  // namespace physics
