/*
 * Builds Box2D distance joints from the fields: Prepare fills the common part, each Make then
 * adjusts the length limits, and setters call Recreate so that a new value reaches the joint.
 */
#include "platform/physics/distance_joint2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/box2d_bridge.h"

namespace physics {

void DistanceJointBase::Prepare(b2Body* own, b2Body* other, b2DistanceJointDef& def) {
    Vec2 ownAnchor, otherAnchor;
    WorldAnchors(ownAnchor, otherAnchor);
    def.bodyA = other;
    def.bodyB = own;
    def.localAnchorA = other->GetLocalPoint(ToB2(otherAnchor));
    def.localAnchorB = own->GetLocalPoint(ToB2(ownAnchor));
    // The measured value is stored, so Distance() returns it afterwards. The length is kept at
    // b2_linearSlop or more, even when the anchors coincide.
    if (_autoConfigureDistance) _distance = Vec2::Distance(ownAnchor, otherAnchor);
    def.length = std::max(_distance, b2_linearSlop);
    def.minLength = def.length;
    def.maxLength = def.length;
    def.collideConnected = EnableCollision();
}

void DistanceJointBase::SetDistance(float distance) {
    // The flag must go off before Recreate, or Prepare would overwrite the given distance.
    _distance = distance;
    _autoConfigureDistance = false;
    Recreate();
}

void DistanceJointBase::SetAutoConfigureDistance(bool autoConfigure) {
    _autoConfigureDistance = autoConfigure;
    Recreate();
}

b2Joint* DistanceJoint2D::Make(b2World& world, b2Body* own, b2Body* other) {
    b2DistanceJointDef def;
    Prepare(own, other, def);
    // A distance of 5 now allows anything from 0 to 5.
    if (_maxDistanceOnly) def.minLength = 0;
    return world.CreateJoint(&def);
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    _maxDistanceOnly = maxOnly;
    Recreate();
}

b2Joint* SpringJoint2D::Make(b2World& world, b2Body* own, b2Body* other) {
    b2DistanceJointDef def;
    Prepare(own, other, def);
    if (_frequency > 0) {
        b2LinearStiffness(def.stiffness, def.damping, _frequency, std::max(0.0f, _dampingRatio), other, own);
        // Prepare set both limits to the length, which would hold the joint rigid; opening them
        // leaves the spring to act.
        def.minLength = 0;
        def.maxLength = b2_maxFloat;
    }
    return world.CreateJoint(&def);
}

void SpringJoint2D::SetFrequency(float hertz) {
    _frequency = hertz;
    Recreate();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    _dampingRatio = ratio;
    Recreate();
}

}  // namespace physics
