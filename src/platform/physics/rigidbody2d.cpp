/*
 * Keeps a Box2D body and its object's transform in agreement, and holds the settings while there
 * is no body. EnsureBody builds the body from the stored fields, and the setters write both the
 * field and the live body. Around a step, PushTransform carries outside moves into the body,
 * BeforeStep applies queued forces and moves, and AfterStep restores velocities and writes the
 * pose back. The synced pose is the last one both sides agreed on, which is how a moved transform
 * is noticed.
 */
#include "platform/physics/rigidbody2d.h"

#include <cmath>

#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace physics {

using engine::Deg2Rad;
using engine::Rad2Deg;

namespace {

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// An object whose tree is on its way out: its colliders need no new home.
bool Dying(const engine::Object& o) {
    for (const engine::Object* p = &o; p; p = p->Parent())
        if (p->DestroyRequested()) return true;
    return false;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

// Makes the body on first need, which may be before OnEnable, since joints call this too. Returns
// null without a world or while the world is locked, so callers must check.
b2Body* Rigidbody2D::EnsureBody() {
    // Once _destroying is set no new body is made, even while ReleaseColliders holds _body at
    // null.
    if (_body || _destroying) return _body;
    PhysicsWorld* world = PhysicsWorld::Of(GetScene());
    if (!world || world->B2World().IsLocked()) return nullptr;
    Pose pose = PoseOf(GetTransform());
    b2BodyDef def;
    def.type = ToB2(_bodyType);
    def.position = physics::ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = physics::ToB2(_velocity);
    def.angularVelocity = _angularVelocity * Deg2Rad;
    def.linearDamping = std::max(0.0f, _linearDrag);
    def.angularDamping = std::max(0.0f, _angularDrag);
    def.gravityScale = _gravityScale;
    def.fixedRotation = _freezeRotation;
    def.bullet = _bullet;
    def.enabled = false;  // ApplyEnabled decides, once the component is awake
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _world = world;
    _body = world->B2World().CreateBody(&def);
    // The body starts at the transform's pose, so the next PushTransform sees no move.
    _syncedPosition = pose.position;
    _syncedAngle = pose.angle;
    world->Register(this);
    ApplyMass();
    return _body;
}

void Rigidbody2D::OnEnable() {
    if (!EnsureBody()) return;
    // The object may have moved while the component was off, so the body is placed before it is
    // enabled and can touch anything.
    PushTransform();
    ApplyEnabled();
    AdoptColliders();
}

void Rigidbody2D::OnDisable() {
    // The body is kept, only switched off; OnDestroy is what removes it.
    ApplyEnabled();
}

void Rigidbody2D::OnDestroy() {
    _destroying = true;
    if (!_body) return;
    // DestroyBody also frees the body's fixtures, so the colliders must let go of them first,
    // while _body and _world are still set.
    ReleaseColliders();
    _world->Unregister(this);
    _world->B2World().DestroyBody(_body);  // its joints go with it (the destruction listener)
    _body = nullptr;
    _world = nullptr;
}

void Rigidbody2D::Forget() {
    _body = nullptr;
    _world = nullptr;
}

void Rigidbody2D::ApplyEnabled() {
    if (!_body) return;
    bool enabled = _simulated && IsActiveAndEnabled();
    if (_body->IsEnabled() != enabled) _body->SetEnabled(enabled);
}

// Colliders that woke before this body (or while it was missing) move onto it.
void Rigidbody2D::AdoptColliders() {
    for (Collider2D* c : GetObject().GetComponentsInChildren<Collider2D>()) {
        // The nearest Rigidbody2D up the tree owns a collider, so one under a nested body is left
        // to that body.
        if (!c->IsActiveAndEnabled() || c->GetObject().GetComponentInParent<Rigidbody2D>() != this) continue;
        if (c->_body == _body) continue;
        c->Detach(false);
        c->Attach();
    }
}

// The body goes: its colliders fall back to being static, unless they are going too.
void Rigidbody2D::ReleaseColliders() {
    std::vector<Collider2D*> attached;
    for (Collider2D* c : _world->_colliders)
        if (c->_body == _body) attached.push_back(c);
    // Held as Refs and tested before use, in case a collider goes away while others are being
    // moved.
    std::vector<engine::Ref<Collider2D>> rehome;
    for (Collider2D* c : attached) {
        c->Detach(true);
        if (c->IsActiveAndEnabled() && !Dying(c->GetObject())) rehome.emplace_back(c);
    }
    b2Body* body = _body;
    _body = nullptr;  // so the colliders do not find this body again
    for (auto& ref : rehome)
        if (ref) ref->Attach();
    // Put back because OnDestroy still has to hand it to DestroyBody.
    _body = body;
}

void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Works out mass, centre and inertia from the fixtures' densities. A set mass then scales that
    // result, so this must run first.
    _body->ResetMassData();
    if (_useAutoMass) return;
    b2MassData md;
    _body->GetMassData(&md);
    // Box2D would turn a mass of 0 or less into 1 kg; the floor keeps such a body very light
    // instead.
    float mass = std::max(_mass, 0.0001f);
    if (md.mass > 0) {
        // Keeps the shape's mass distribution: fixtures weighing 2 with inertia 0.5 and a set mass
        // of 6 give a factor of 3 and inertia 1.5.
        md.I *= mass / md.mass;
    } else {
        // With no fixture mass there is nothing to scale. Inertia 0 means torque does not turn the
        // body.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    _body->SetMassData(&md);
}

void Rigidbody2D::PushTransform() {
    if (!_body) return;
    Pose pose = PoseOf(GetTransform());
    // The comparison is exact, so an untouched transform never overwrites the body's pose.
    if (pose.position == _syncedPosition && pose.angle == _syncedAngle) return;
    // Keep the body's angle continuous so hinge limits do not see a jump of a full turn.
    float angle = _body->GetAngle() + std::remainder(pose.angle - _body->GetAngle(), 2.0f * b2_pi);
    // With the body at 350 degrees and the transform at 10, the shortest turn is +20, so the body
    // is set to 370.
    _body->SetTransform(physics::ToB2(pose.position), angle);
    // SetTransform does not wake a body, and a sleeping one would hang at its new place.
    if (_body->GetType() == b2_dynamicBody) _body->SetAwake(true);
    _syncedPosition = pose.position;
    _syncedAngle = pose.angle;
}

void Rigidbody2D::BeforeStep(float dt) {
    // A disabled body returns before the queues are cleared, so forces and moves wait until it is
    // enabled.
    if (!_body || !_body->IsEnabled()) return;
    if (_hasForce) {
        _body->ApplyForceToCenter(physics::ToB2(_force), true);
        _body->ApplyTorque(_torque, true);
        _force = {};
        _torque = 0;
        _hasForce = false;
    }
    // A move becomes the velocity that covers the distance in one step, so the body travels there
    // and meets things on the way. Going from x = 1 to x = 1.1 with dt 0.02 takes 5 m/s.
    if ((_hasMovePosition || _hasMoveRotation) && _body->GetType() != b2_staticBody && dt > 0) {
        // Both velocities are saved even if only one is replaced, because AfterStep restores both.
        _savedVelocity = FromB2(_body->GetLinearVelocity());
        _savedAngularVelocity = _body->GetAngularVelocity();
        if (_hasMovePosition)
            _body->SetLinearVelocity(physics::ToB2((_movePosition - FromB2(_body->GetPosition())) / dt));
        if (_hasMoveRotation) {
            // Takes the shorter way round: from 170 to -170 degrees is +20, not -340.
            float delta = std::remainder(_moveRotation * Deg2Rad - _body->GetAngle(), 2.0f * b2_pi);
            _body->SetAngularVelocity(delta / dt);
        }
        _body->SetAwake(true);
        _moving = true;
    }
    // Cleared even when the move was not applied, so a request lasts for one enabled step at most.
    _hasMovePosition = _hasMoveRotation = false;
}

void Rigidbody2D::AfterStep() {
    if (!_body || !_body->IsEnabled()) return;
    if (_moving) {
        // Without this the body would keep coasting at the speed of the move.
        _body->SetLinearVelocity(physics::ToB2(_savedVelocity));
        _body->SetAngularVelocity(_savedAngularVelocity);
        _moving = false;
    }
    if (_body->GetType() == b2_staticBody || !_body->IsAwake()) return;
    WritePose(GetTransform(), {FromB2(_body->GetPosition()), _body->GetAngle()});
    // Read back instead of reusing the body's values: rounding on the way through the transform
    // would fail PushTransform's exact comparison and look like a teleport.
    Pose seen = PoseOf(GetTransform());
    _syncedPosition = seen.position;
    _syncedAngle = seen.angle;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (_bodyType == type) return;
    _bodyType = type;
    if (!_body) return;
    _body->SetType(ToB2(type));
    // SetType recomputes the mass from the fixtures, so a set mass has to be applied again.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (simulated) PushTransform();  // it may have been carried along while it was off
    ApplyEnabled();
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    _useAutoMass = autoMass;
    ApplyMass();
}

float Rigidbody2D::Mass() const {
    // The live mass can differ from _mass, as when it comes from the fixtures.
    if (_body && _body->GetType() == b2_dynamicBody) return _body->GetMass();
    return _mass;
}

void Rigidbody2D::SetMass(float mass) {
    _mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    _linearDrag = drag;
    if (_body) _body->SetLinearDamping(std::max(0.0f, drag));
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_body) _body->SetAngularDamping(std::max(0.0f, drag));
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (_body) _body->SetFixedRotation(freeze);
}

void Rigidbody2D::SetBullet(bool bullet) {
    _bullet = bullet;
    if (_body) _body->SetBullet(bullet);
}

Vec2 Rigidbody2D::Velocity() const {
    // _velocity is what a new body will start with; once there is a body, its own value is the
    // current one.
    return _body ? FromB2(_body->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (_body && _body->GetType() != b2_staticBody) _body->SetLinearVelocity(physics::ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return _body ? _body->GetAngularVelocity() * Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_body && _body->GetType() != b2_staticBody) _body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

Vec2 Rigidbody2D::Position() const {
    return _body ? FromB2(_body->GetPosition()) : GetTransform().Position().XY();
}

float Rigidbody2D::Rotation() const {
    return _body ? _body->GetAngle() * Rad2Deg : GetTransform().Rotation();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // An impulse acts at once. Before the body exists it goes into the starting velocity: 10 on a
    // mass of 2 adds 5 m/s. Kinematic and static bodies ignore it.
    if (mode == ForceMode2D::Impulse) {
        if (_body && _body->GetType() == b2_dynamicBody)
            _body->ApplyLinearImpulseToCenter(physics::ToB2(force), true);
        else if (!_body)
            _velocity += force / std::max(_mass, 0.0001f);
        return;
    }
    // Held until the step, so a force set while simulation is off still counts once it is on.
    _force += force;
    _hasForce = true;
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    Vec2 center = _body ? FromB2(_body->GetWorldCenter()) : Position();
    // A force off the centre equals the same force at the centre plus a torque: (0, 10) applied 2
    // m to the right gives 20.
    float torque = Vec2::Cross(worldPoint - center, force);
    AddForce(force, mode);
    AddTorque(torque, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse) {
        // Unlike a linear impulse, this one is dropped when there is no body yet.
        if (_body && _body->GetType() == b2_dynamicBody) _body->ApplyAngularImpulse(torque, true);
        return;
    }
    _torque += torque;
    _hasForce = true;
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // Only the last target set before a step counts; BeforeStep carries it out.
    _movePosition = position;
    _hasMovePosition = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    _moveRotation = degrees;
    _hasMoveRotation = true;
}

bool Rigidbody2D::IsAwake() const {
    return _body && _body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

}  // namespace physics
