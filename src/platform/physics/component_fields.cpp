// The designer field lists of the bodies, colliders and joints.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "platform/engine/field_codec.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/fixed_joint2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/joint2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/target_joint2d.h"

namespace physics {

// Each Add pairs a name with a pointer to the private member. No setter is named here, so a rule
// that a setter keeps, such as a clamp or an ordering, must also hold where the field is read.
void Rigidbody2D::Fields(engine::FieldList<Rigidbody2D>& f) {
    f.Add("bodyType", &Rigidbody2D::_bodyType)
        .Add("simulated", &Rigidbody2D::_simulated)
        .Add("gravityScale", &Rigidbody2D::_gravityScale)
        .Add("useAutoMass", &Rigidbody2D::_useAutoMass)
        .Add("mass", &Rigidbody2D::_mass)
        .Add("linearDrag", &Rigidbody2D::_linearDrag)
        .Add("angularDrag", &Rigidbody2D::_angularDrag)
        .Add("freezeRotation", &Rigidbody2D::_freezeRotation)
        .Add("useFullKinematicContacts", &Rigidbody2D::_useFullKinematicContacts)
        .Add("bullet", &Rigidbody2D::_bullet);
}

// The box, circle, capsule, polygon and edge lists below all include this one, so a field added
// here reaches each of those shapes.
void Collider2D::Fields(engine::FieldList<Collider2D>& f) {
    f.Add("isTrigger", &Collider2D::_isTrigger)
        .Add("offset", &Collider2D::_offset)
        .Add("density", &Collider2D::_density)
        .Add("friction", &Collider2D::_friction)
        .Add("bounciness", &Collider2D::_bounciness);
}

// Include takes in the fields of the base named in its brackets, so the shared ones are not
// repeated here and only the box's own follow.
void BoxCollider2D::Fields(engine::FieldList<BoxCollider2D>& f) {
    f.Include<Collider2D>().Add("size", &BoxCollider2D::_size).Add("edgeRadius", &BoxCollider2D::_edgeRadius);
}

void CircleCollider2D::Fields(engine::FieldList<CircleCollider2D>& f) {
    f.Include<Collider2D>().Add("radius", &CircleCollider2D::_radius);
}

void CapsuleCollider2D::Fields(engine::FieldList<CapsuleCollider2D>& f) {
    f.Include<Collider2D>().Add("size", &CapsuleCollider2D::_size).Add("direction", &CapsuleCollider2D::_direction);
}

void PolygonCollider2D::Fields(engine::FieldList<PolygonCollider2D>& f) {
    f.Include<Collider2D>().Add("points", &PolygonCollider2D::_points).Add("paths", &PolygonCollider2D::_paths);
}

// The points need at least two entries to make a line; the member's default is a segment of length
// 1, from (-0.5, 0) to (0.5, 0).
void EdgeCollider2D::Fields(engine::FieldList<EdgeCollider2D>& f) {
    f.Include<Collider2D>()
        .Add("points", &EdgeCollider2D::_points)
        .Add("edgeRadius", &EdgeCollider2D::_edgeRadius)
        .Add("chain", &EdgeCollider2D::_chain);
}

// The hinge, distance, spring and fixed joints pass this flag to Box2D as collideConnected when
// they are made.
void Joint2D::Fields(engine::FieldList<Joint2D>& f) {
    f.Add("enableCollision", &Joint2D::_enableCollision);
}

// Base list of the joints that pin two anchors. TargetJoint2D includes Joint2D directly instead,
// because it has a target point and no connected body in its list.
void AnchoredJoint2D::Fields(engine::FieldList<AnchoredJoint2D>& f) {
    f.Include<Joint2D>()
        .Add("connectedBody", &AnchoredJoint2D::_connectedBody)
        .Add("anchor", &AnchoredJoint2D::_anchor)
        .Add("connectedAnchor", &AnchoredJoint2D::_connectedAnchor)
        .Add("autoConfigureConnectedAnchor", &AnchoredJoint2D::_autoConfigureConnectedAnchor);
}

// Angles and motor speed are in degrees. The two limits may be given in either order, since Make
// sorts them: lower 30 with upper -45 builds a joint limited to -45..30. A negative maxMotorTorque
// counts as 0 there.
void HingeJoint2D::Fields(engine::FieldList<HingeJoint2D>& f) {
    f.Include<AnchoredJoint2D>()
        .Add("useLimits", &HingeJoint2D::_useLimits)
        .Add("lowerAngle", &HingeJoint2D::_lowerAngle)
        .Add("upperAngle", &HingeJoint2D::_upperAngle)
        .Add("useMotor", &HingeJoint2D::_useMotor)
        .Add("motorSpeed", &HingeJoint2D::_motorSpeed)
        .Add("maxMotorTorque", &HingeJoint2D::_maxMotorTorque);
}

// autoConfigureDistance defaults to true, and Prepare then replaces distance with the measured
// one. Data that wants its own distance must also set the flag to false, which SetDistance does by
// itself.
void DistanceJointBase::Fields(engine::FieldList<DistanceJointBase>& f) {
    f.Include<AnchoredJoint2D>()
        .Add("distance", &DistanceJointBase::_distance)
        .Add("autoConfigureDistance", &DistanceJointBase::_autoConfigureDistance);
}

void DistanceJoint2D::Fields(engine::FieldList<DistanceJoint2D>& f) {
    f.Include<DistanceJointBase>().Add("maxDistanceOnly", &DistanceJoint2D::_maxDistanceOnly);
}

// A frequency of 0 or less leaves the joint rigid, and dampingRatio is then unused; a negative
// ratio counts as 0.
void SpringJoint2D::Fields(engine::FieldList<SpringJoint2D>& f) {
    f.Include<DistanceJointBase>()
        .Add("frequency", &SpringJoint2D::_frequency)
        .Add("dampingRatio", &SpringJoint2D::_dampingRatio);
}

// Same names as on the spring joint, but here they soften only the angle, and the default
// frequency of 0 keeps the weld stiff.
void FixedJoint2D::Fields(engine::FieldList<FixedJoint2D>& f) {
    f.Include<AnchoredJoint2D>()
        .Add("frequency", &FixedJoint2D::_frequency)
        .Add("dampingRatio", &FixedJoint2D::_dampingRatio);
}

void TargetJoint2D::Fields(engine::FieldList<TargetJoint2D>& f) {
    f.Include<Joint2D>()
        .Add("anchor", &TargetJoint2D::_anchor)
        .Add("target", &TargetJoint2D::_target)
        .Add("maxForce", &TargetJoint2D::_maxForce)
        .Add("frequency", &TargetJoint2D::_frequency)
        .Add("dampingRatio", &TargetJoint2D::_dampingRatio)
        .Add("autoConfigureTarget", &TargetJoint2D::_autoConfigureTarget);
}

}  // namespace physics
