/*
 * Builds a Box2D weld joint from the anchors and spring fields; setters store the value and call
 * Recreate to apply it.
 */
#include "platform/physics/fixed_joint2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/box2d_bridge.h"

namespace physics {

b2Joint* FixedJoint2D::Make(b2World& world, b2Body* own, b2Body* other) {
    b2WeldJointDef def;
    def.bodyA = other;
    def.bodyB = own;
    PinAnchors(own, other, def.localAnchorA, def.localAnchorB, def.referenceAngle);
    // Otherwise stiffness and damping keep Box2D's default of 0, which means a rigid angle.
    if (_frequency > 0)
        b2AngularStiffness(def.stiffness, def.damping, _frequency, std::max(0.0f, _dampingRatio), other, own);
    def.collideConnected = EnableCollision();
    return world.CreateJoint(&def);
}

void FixedJoint2D::SetFrequency(float hertz) {
    _frequency = hertz;
    Recreate();
}

void FixedJoint2D::SetDampingRatio(float ratio) {
    _dampingRatio = ratio;
    Recreate();
}

}  // namespace physics
