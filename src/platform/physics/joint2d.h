#pragma once
// Base of the 2D joints. A joint sits on the object of the body it moves (which needs a
// Rigidbody2D) and ties that body to a connected one or to the world. It is made when the joint
// wakes, or at the next step once both bodies exist; it goes when the joint is disabled or
// destroyed, and with either body (it is not remade until the joint is enabled again).

#include "platform/engine/component.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody2d.h"

class b2Body;
struct b2Vec2;
class b2Joint;
class b2World;

namespace physics {

class PhysicsWorld;

class Joint2D : public engine::Component {
public:
    ~Joint2D() override;

    // Whether the two joined bodies still collide with each other.
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);
    Rigidbody2D* AttachedRigidbody() const;
    bool IsCreated() const { return _joint != nullptr; }
    b2Joint* B2Joint() const { return _joint; }

    static void Fields(engine::FieldList<Joint2D>& f);

protected:
    void OnEnable() override { Create(); }
    void OnDisable() override { Destroy(); }
    void OnDestroy() override { Destroy(); }

    // The body on the other end; null ties the joint to the world.
    virtual Rigidbody2D* ConnectedRigidbody() const { return nullptr; }
    // Builds the Box2D joint between `own` (this object's body) and `other` (the connected body or
    // the world's ground body), both up to date with their transforms.
    virtual b2Joint* Make(b2World& world, b2Body* own, b2Body* other) = 0;
    // A field that Box2D cannot change in place: make the joint again.
    void Recreate();
    std::string Describe() const;

private:
    friend class PhysicsWorld;

    void Create();
    void CreateIfPending();
    void Destroy();
    void JointGone() {
        _joint = nullptr;
        _pending = false;
    }
    void Forget() {
        _joint = nullptr;
        _pending = false;
        _world = nullptr;
    }

    bool _enableCollision = false;
    PhysicsWorld* _world = nullptr;
    b2Joint* _joint = nullptr;
    bool _pending = false;
    bool _logged = false;
};

// A joint whose two ends are anchor points: `anchor` in this object's space and `connectedAnchor`
// in the connected object's space (world space when there is none). With
// autoConfigureConnectedAnchor (the default of hinges and fixed joints) the connected anchor is put
// where the anchor is when the joint is made; distance joints default to the connected origin.
class AnchoredJoint2D : public Joint2D {
public:
    explicit AnchoredJoint2D(bool autoConfigure = true) : _autoConfigureConnectedAnchor(autoConfigure) {}

    Rigidbody2D* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);
    Vec2 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vec2 anchor);
    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);

    static void Fields(engine::FieldList<AnchoredJoint2D>& f);

protected:
    Rigidbody2D* ConnectedRigidbody() const override { return _connectedBody.Get(); }
    // The two anchors in world space, as the joint is made.
    void WorldAnchors(Vec2& own, Vec2& other);
    // The anchors in each body's space and the angle between the bodies, for joints that pin
    // `own` (Box2D's body B) to `other` (body A) at their anchors.
    void PinAnchors(b2Body* own, b2Body* other, b2Vec2& localOther, b2Vec2& localOwn, float& referenceAngle);

private:
    engine::Ref<Rigidbody2D> _connectedBody;
    Vec2 _anchor;
    Vec2 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
};

}  // namespace physics
