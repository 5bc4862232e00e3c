#pragma once
// Joints that keep two anchors at a distance (b2DistanceJoint). DistanceJoint2D holds the distance
// rigidly (or only as a maximum, like a rope); SpringJoint2D pulls toward it like a spring whose
// stiffness and damping come from frequency and damping ratio (frequency 0 is rigid). With
// autoConfigureDistance the distance is the anchors' distance when the joint is made.

#include "platform/physics/joint2d.h"

struct b2DistanceJointDef;

namespace physics {

class DistanceJointBase : public AnchoredJoint2D {
public:
    DistanceJointBase() : AnchoredJoint2D(false) {}

    float Distance() const { return _distance; }
    void SetDistance(float distance);
    bool AutoConfigureDistance() const { return _autoConfigureDistance; }
    void SetAutoConfigureDistance(bool autoConfigure);

    static void Fields(engine::FieldList<DistanceJointBase>& f);

protected:
    // Fills the anchors and length of `def` from the fields.
    void Prepare(b2Body* own, b2Body* other, b2DistanceJointDef& def);

private:
    float _distance = 1;
    bool _autoConfigureDistance = true;
};

class DistanceJoint2D : public DistanceJointBase {
public:
    bool MaxDistanceOnly() const { return _maxDistanceOnly; }
    void SetMaxDistanceOnly(bool maxOnly);

    static void Fields(engine::FieldList<DistanceJoint2D>& f);

protected:
    b2Joint* Make(b2World& world, b2Body* own, b2Body* other) override;

private:
    bool _maxDistanceOnly = false;
};

class SpringJoint2D : public DistanceJointBase {
public:
    float Frequency() const { return _frequency; }
    void SetFrequency(float hertz);
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio);

    static void Fields(engine::FieldList<SpringJoint2D>& f);

protected:
    b2Joint* Make(b2World& world, b2Body* own, b2Body* other) override;

private:
    float _frequency = 1;
    float _dampingRatio = 0;
};

}  // namespace physics
