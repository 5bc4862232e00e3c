#pragma once
// A 2D rigid body on a scene object. Dynamic bodies move under forces and write their pose back
// into the transform after each step; kinematic bodies move by velocity, MovePosition/MoveRotation
// or by code setting their transform (a teleport at the next step); static bodies stay put.
// Colliders on the object and its children (down to the next Rigidbody2D) make up its shape.
// Deactivating the object disables the body (no contacts); destroying it destroys the body and
// the joints on it. Angles are in degrees, angular velocity in degrees per second.

#include "platform/engine/component.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/physics_types.h"

class b2Body;

namespace physics {

class PhysicsWorld;

class Rigidbody2D : public engine::Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    // Off: the body takes part in nothing (no motion, contacts or queries) but keeps its state.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    // With useAutoMass the mass comes from the colliders' densities; otherwise it is `mass`.
    bool UseAutoMass() const { return _useAutoMass; }
    void SetUseAutoMass(bool autoMass);
    float Mass() const;
    void SetMass(float mass);
    float LinearDrag() const { return _linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // Also report solid contacts with static and kinematic bodies (see PhysicsWorld).
    bool UseFullKinematicContacts() const { return _useFullKinematicContacts; }
    void SetUseFullKinematicContacts(bool full) { _useFullKinematicContacts = full; }
    // Continuous collision against other dynamic bodies too (fast, small bodies).
    bool Bullet() const { return _bullet; }
    void SetBullet(bool bullet);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 Position() const;   // the body's world position (its object's, before it is in a world)
    float Rotation() const;  // degrees

    // Force: applied over the next step. Impulse: changes the velocity at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the pose during the next step, pushing what it meets, as a velocity for
    // that step; the body's own velocity is kept.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();
    bool InWorld() const { return _body != nullptr; }
    b2Body* Body() const { return _body; }

    static void Fields(engine::FieldList<Rigidbody2D>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class Collider2D;
    friend class Joint2D;

    b2Body* EnsureBody();
    void AdoptColliders();
    void ReleaseColliders();
    void PushTransform();
    void BeforeStep(float dt);
    void AfterStep();
    void ApplyMass();
    void ApplyEnabled();
    void Forget();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _gravityScale = 1;
    bool _useAutoMass = false;
    float _mass = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    bool _useFullKinematicContacts = false;
    bool _bullet = false;

    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    bool _destroying = false;
    Vec2 _velocity;  // kept while there is no body
    float _angularVelocity = 0;
    Vec2 _force;
    float _torque = 0;
    bool _hasForce = false;
    bool _hasMovePosition = false, _hasMoveRotation = false, _moving = false;
    Vec2 _movePosition;
    float _moveRotation = 0;
    Vec2 _savedVelocity;
    float _savedAngularVelocity = 0;
    Vec2 _syncedPosition;  // the transform's pose as the body last saw it
    float _syncedAngle = 0;
};

}  // namespace physics
