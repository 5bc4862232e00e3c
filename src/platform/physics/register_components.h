#pragma once
// Registers every physics component type with the engine registry, under these names and
// designer fields (JSON keys of templates and levels):
//
//   Rigidbody2D        bodyType (0 Dynamic, 1 Kinematic, 2 Static), simulated, gravityScale,
//                      useAutoMass, mass, linearDrag, angularDrag, freezeRotation,
//                      useFullKinematicContacts, bullet
//   every collider     isTrigger, offset [x, y], density, friction, bounciness
//   BoxCollider2D      + size [w, h], edgeRadius
//   CircleCollider2D   + radius
//   CapsuleCollider2D  + size [w, h], direction (0 Vertical, 1 Horizontal)
//   PolygonCollider2D  + points [[x, y], ...], paths [[[x, y], ...], ...]
//   EdgeCollider2D     + points, edgeRadius, chain
//   every joint        enableCollision
//   anchored joints    + connectedBody (path of an object with a Rigidbody2D, or null for the
//                      world), anchor, connectedAnchor, autoConfigureConnectedAnchor
//   HingeJoint2D       + useLimits, lowerAngle, upperAngle, useMotor, motorSpeed, maxMotorTorque
//   DistanceJoint2D    + distance, autoConfigureDistance, maxDistanceOnly
//   SpringJoint2D      + distance, autoConfigureDistance, frequency, dampingRatio
//   FixedJoint2D       + frequency, dampingRatio
//   TargetJoint2D      enableCollision, anchor, target, maxForce, frequency, dampingRatio,
//                      autoConfigureTarget
//
// Angles are degrees, speeds degrees per second, lengths metres.

namespace physics {

void RegisterComponents();

}  // namespace physics
