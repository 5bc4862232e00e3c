/*
 * Keeps a Box2D joint in step with its component. Enabling it registers with the scene's world and
 * marks the joint pending; CreateIfPending then builds it through the derived class's Make, once
 * the world is unlocked and both bodies can be had. The setters store their value and call
 * Recreate, because these settings go in only when the joint is built. The anchored class works
 * out both anchors in world space and converts them to body space for Make.
 */
#include "platform/physics/joint2d.h"

#include <box2d/box2d.h>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace physics {

Joint2D::~Joint2D() = default;

std::string Joint2D::Describe() const {
    std::string type = TypeName();
    return (type.empty() ? std::string("joint") : type) + " on " + GetObject().Name();
}

Rigidbody2D* Joint2D::AttachedRigidbody() const {
    return GetObject().GetComponent<Rigidbody2D>();
}

void Joint2D::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    Recreate();
}

void Joint2D::Create() {
    if (_world || !IsActiveAndEnabled()) return;
    _world = PhysicsWorld::Of(GetScene());
    if (!_world) return;  // the world attaches us when it comes
    _world->Register(this);
    _pending = true;
    CreateIfPending();
}

void Joint2D::CreateIfPending() {
    // Returning with _pending still set leaves the joint waiting, so a later call can try again.
    if (!_pending || _joint || !_world || _world->B2World().IsLocked()) return;
    Rigidbody2D* own = AttachedRigidbody();
    if (!own) {
        // The joint stays pending here, so _logged keeps repeated attempts from repeating the
        // error.
        if (!_logged) engine::Log::Error("PHYSICS: " + Describe() + " needs a Rigidbody2D on its object");
        _logged = true;
        return;
    }
    Rigidbody2D* connected = ConnectedRigidbody();
    if (connected && !connected->GetObject().ActiveInHierarchy()) return;  // made once it wakes
    b2Body* ownBody = own->EnsureBody();
    b2Body* other = connected ? connected->EnsureBody() : _world->GroundBody();
    if (!ownBody || !other) return;
    // WorldAnchors reads transforms while PinAnchors reads body poses; a stale body would give
    // local points that do not match.
    own->PushTransform();
    if (connected) connected->PushTransform();
    if (ownBody == other) {
        engine::Log::Error("PHYSICS: " + Describe() + " is connected to its own body");
        // Waiting cannot cure this, so the attempt ends until Recreate or Create marks it pending
        // again.
        _pending = false;
        return;
    }
    _joint = Make(_world->B2World(), ownBody, other);
    _pending = false;
    if (_joint) _joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint2D::Destroy() {
    if (!_world) return;
    if (_joint && !_world->B2World().IsLocked()) _world->B2World().DestroyJoint(_joint);
    _joint = nullptr;
    _pending = false;
    _world->Unregister(this);
    _world = nullptr;
}

void Joint2D::Recreate() {
    // Without a world the new setting just waits in its field for the next Create.
    if (!_world) return;
    if (_joint) _world->B2World().DestroyJoint(_joint);
    _joint = nullptr;
    _pending = true;
    CreateIfPending();
}

void AnchoredJoint2D::SetConnectedBody(Rigidbody2D* body) {
    _connectedBody = body;
    Recreate();
}

void AnchoredJoint2D::SetAnchor(Vec2 anchor) {
    _anchor = anchor;
    Recreate();
}

void AnchoredJoint2D::SetConnectedAnchor(Vec2 anchor) {
    _connectedAnchor = anchor;
    // Left on, the automatic mode would overwrite this anchor during the Recreate below.
    _autoConfigureConnectedAnchor = false;
    Recreate();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    _autoConfigureConnectedAnchor = autoConfigure;
    Recreate();
}

void AnchoredJoint2D::PinAnchors(b2Body* own, b2Body* other, b2Vec2& localOther, b2Vec2& localOwn,
                                 float& referenceAngle) {
    Vec2 ownAnchor, otherAnchor;
    WorldAnchors(ownAnchor, otherAnchor);
    localOther = other->GetLocalPoint(ToB2(otherAnchor));
    localOwn = own->GetLocalPoint(ToB2(ownAnchor));
    // In radians: own at 0.5 and other at 0.2 give 0.3, so the joint's angle starts at 0.
    referenceAngle = own->GetAngle() - other->GetAngle();
}

void AnchoredJoint2D::WorldAnchors(Vec2& own, Vec2& other) {
    own = GetTransform().TransformPoint(_anchor);
    Rigidbody2D* connected = _connectedBody.Get();
    if (_autoConfigureConnectedAnchor) {
        other = own;
        // Stored so that ConnectedAnchor() reports the point in use. With an unrotated, unscaled
        // connected object at (2, 0), a world anchor of (3, 1) becomes (1, 1).
        _connectedAnchor = connected ? connected->GetTransform().InverseTransformPoint(own) : own;
    } else {
        other = connected ? connected->GetTransform().TransformPoint(_connectedAnchor) : _connectedAnchor;
    }
}

}  // namespace physics
