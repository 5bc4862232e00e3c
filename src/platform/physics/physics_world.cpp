/*
 * Owns the Box2D world of a scene and drives it. Bodies, colliders and joints are kept as plain
 * pointers in three lists, which stepping, syncing and teardown walk. A fixed step pushes
 * transforms into Box2D, makes waiting joints, advances the simulation, and then lets the bodies
 * and the contact tracker take up the result. Settings are read from JSON and applied key by key.
 * A second world for the same scene stays idle: it is not attached to the scene and its FixedStep
 * does nothing.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/data_file.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/joint2d.h"
#include "platform/physics/rigidbody2d.h"

namespace physics {

namespace {

// An item that is not in the list is ignored. The others keep their order, which
// FindKinematicContacts uses to decide which body handles a pair.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// Box2D destroys the joints of a body it destroys; the joint components hear of it here. They
// stay registered with the world, so their own destruction still unregisters them.
struct PhysicsWorld::Listeners : b2DestructionListener {
    void SayGoodbye(b2Joint* joint) override {
        // The pointer was stored by CreateIfPending; JointGone then clears the component's joint
        // before Box2D frees it.
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->JointGone();
    }
    void SayGoodbye(b2Fixture*) override {}  // colliders always remove their own fixtures first
};

PhysicsWorld::PhysicsWorld(engine::Scene& scene) : _scene(scene) {
    _world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    _tracker = std::make_unique<ContactTracker>(*this);
    _listeners = std::make_unique<Listeners>();
    _world->SetContactListener(_tracker.get());
    _world->SetContactFilter(_tracker.get());
    _world->SetDestructionListener(_listeners.get());
    // Must be asked before this world is lent to the scene, or it would find itself.
    if (Of(scene)) {
        engine::Log::Error("PHYSICS: the scene already has a physics world; this one stays idle");
        return;
    }
    _active = true;
    // Lent until Scene::Extension, when it made this world, takes it over.
    scene.LendExtension(*this);
    scene.AddSystem(this);
    // Joints enabled before there was a world gave up in Create and are picked up here. It has to
    // follow the lending, because Create looks the world up through the scene.
    AttachExisting();
}

PhysicsWorld::~PhysicsWorld() {
    // An idle world was not added to the scene, so it has nothing to withdraw.
    if (!_active) return;
    _scene.RemoveSystem(this);
    _scene.WithdrawExtension(*this);
    // The components outlive the world here (the scene goes later): they let go of Box2D's
    // objects, which the world frees.
    for (Joint2D* j : _joints) j->Forget();
    for (Collider2D* c : _colliders) c->Forget();
    for (Rigidbody2D* rb : _bodies) rb->Forget();
    _tracker->Clear();
    _world->SetContactListener(nullptr);
    _world.reset();
}

PhysicsWorld* PhysicsWorld::Of(const engine::Scene& scene) {
    return scene.FindExtension<PhysicsWorld>();
}

// Goes root by root, bodies first, then colliders, then joints. A joint whose connected body is
// not ready yet stays pending until a step can make it.
void PhysicsWorld::AttachExisting() {
    for (engine::Object* root : _scene.Roots()) {
        for (Rigidbody2D* rb : root->GetComponentsInChildren<Rigidbody2D>())
            if (rb->IsActiveAndEnabled()) rb->OnEnable();
        for (Collider2D* c : root->GetComponentsInChildren<Collider2D>())
            if (c->IsActiveAndEnabled()) c->Attach();
        for (Joint2D* j : root->GetComponentsInChildren<Joint2D>())
            if (j->IsActiveAndEnabled()) j->Create();
    }
}

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(_world->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    _world->SetGravity(ToB2(gravity));
    // Box2D does not apply gravity to sleeping bodies, so a resting one would ignore the change
    // until something woke it.
    for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::SetMatrix(const CollisionMatrix& matrix) {
    _matrix = matrix;
    Refilter();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    _matrix.SetCollides(a, b, !ignore);
    Refilter();
}

// Box2D keeps contacts it has already accepted; refiltering marks them to be checked again, so a
// changed matrix also reaches pairs that touch now.
void PhysicsWorld::Refilter() {
    for (Collider2D* c : _colliders)
        for (b2Fixture* f : c->Fixtures()) f->Refilter();
}

// Each key is applied as it is read, and a bad one does not undo or stop the others. A gravity of
// [0, -5] next to an unknown key sets the gravity, logs the key and returns false.
bool PhysicsWorld::LoadSettings(const nlohmann::ordered_json& doc, std::string_view source) {
    const std::string where(source);
    if (!doc.is_object()) {
        engine::Log::Error("PHYSICS: " + where + " is not a settings object");
        return false;
    }
    bool ok = true;
    auto bad = [&](const std::string& key) {
        engine::Log::Error("PHYSICS: '" + key + "' in " + where + " has the wrong type");
        ok = false;
    };
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        const auto& v = it.value();
        // Accepted without looking at its value.
        if (key == "version") continue;
        if (key == "gravity") {
            if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
                SetGravity({v[0].get<float>(), v[1].get<float>()});
            else
                bad(key);
        } else if (key == "queriesHitTriggers" || key == "autoSyncTransforms") {
            if (!v.is_boolean()) {
                bad(key);
                continue;
            }
            (key == "queriesHitTriggers" ? _queriesHitTriggers : _autoSyncTransforms) = v.get<bool>();
        } else if (key == "collisions") {
            // Loaded into a temporary, so a matrix that fails to load leaves the current one in
            // force.
            CollisionMatrix m;
            if (m.Load(v, source))
                SetMatrix(m);
            else
                ok = false;
        } else {
            engine::Log::Error("PHYSICS: unknown key '" + key + "' in " + where);
            ok = false;
        }
    }
    return ok;
}

bool PhysicsWorld::LoadSettingsFile(const std::filesystem::path& file) {
    std::string why;
    auto text = engine::ReadTextFile(file, why);
    if (!text) {
        engine::Log::Error("PHYSICS: " + file.filename().string() + " " + why);
        return false;
    }
    // Text nested too deeply is not parsed at all. It gets the same discarded value the parser
    // returns for bad JSON with exceptions off, so one check covers both.
    auto doc = engine::NestsTooDeep(*text) ? nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded)
                                           : nlohmann::ordered_json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        engine::Log::Error("PHYSICS: " + file.filename().string() + " is not valid JSON");
        return false;
    }
    return LoadSettings(doc, file.filename().string());
}

void PhysicsWorld::Register(Rigidbody2D* rb) {
    _bodies.push_back(rb);
}
void PhysicsWorld::Unregister(Rigidbody2D* rb) {
    Erase(_bodies, rb);
}
void PhysicsWorld::Register(Collider2D* c) {
    _colliders.push_back(c);
}
void PhysicsWorld::Unregister(Collider2D* c) {
    Erase(_colliders, c);
}
void PhysicsWorld::Register(Joint2D* j) {
    _joints.push_back(j);
}
void PhysicsWorld::Unregister(Joint2D* j) {
    Erase(_joints, j);
}

// Made on first use. A default b2BodyDef is a static body at the origin without rotation, so its
// local points equal world points and joints tied to the world need no conversion.
b2Body* PhysicsWorld::GroundBody() {
    if (!_ground) {
        b2BodyDef def;
        _ground = _world->CreateBody(&def);
    }
    return _ground;
}

void PhysicsWorld::SyncTransforms() {
    if (_world->IsLocked()) return;
    for (Rigidbody2D* rb : _bodies) rb->PushTransform();
    std::vector<Collider2D*> colliders = _colliders;  // a rebuild re-registers its collider
    for (Collider2D* c : colliders) c->Sync();
}

// The order matters: joints are made from poses that are already synced, and before the step so
// that they act in it. AfterStep runs on the bodies before the tracker looks for contacts, when
// Box2D is no longer locked.
void PhysicsWorld::FixedStep(engine::Scene&, float dt) {
    if (!_active || dt <= 0) return;
    SyncTransforms();
    std::vector<Joint2D*> joints = _joints;
    for (Joint2D* j : joints) j->CreateIfPending();
    for (Rigidbody2D* rb : _bodies) rb->BeforeStep(dt);
    _world->Step(dt, VelocityIterations, PositionIterations);
    for (Rigidbody2D* rb : _bodies) rb->AfterStep();
    _tracker->AfterStep(*_world, _bodies);
}

// Includes the ground body once a joint has been tied to the world.
int PhysicsWorld::BodyCount() const {
    return _world->GetBodyCount();
}
int PhysicsWorld::ContactPairCount() const {
    return _tracker->TouchingCount();
}

}  // namespace physics
