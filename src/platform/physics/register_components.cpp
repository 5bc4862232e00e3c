/*
 * Ties the physics components to the engine: it enters each concrete component class in the shared
 * registry under a fixed string name, and it resolves a contact report to the scene object behind
 * its collider. The names are what templates and levels refer to, so renaming one here also means
 * changing the data that uses it.
 */
#include "platform/physics/register_components.h"

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/fixed_joint2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/target_joint2d.h"

namespace physics {

// Reads through collider unchecked, so the report must hold a collider that still exists.
engine::Object& Collision2D::GameObject() const {
    return collider->GetObject();
}

void RegisterComponents() {
    auto& r = engine::Registry::Instance();
    r.Register<Rigidbody2D>("Rigidbody2D");
    r.Register<BoxCollider2D>("BoxCollider2D");
    r.Register<CircleCollider2D>("CircleCollider2D");
    r.Register<CapsuleCollider2D>("CapsuleCollider2D");
    r.Register<PolygonCollider2D>("PolygonCollider2D");
    r.Register<EdgeCollider2D>("EdgeCollider2D");
    r.Register<HingeJoint2D>("HingeJoint2D");
    r.Register<DistanceJoint2D>("DistanceJoint2D");
    r.Register<SpringJoint2D>("SpringJoint2D");
    r.Register<FixedJoint2D>("FixedJoint2D");
    r.Register<TargetJoint2D>("TargetJoint2D");
}

}  // namespace physics
