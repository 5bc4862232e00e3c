#pragma once
// The scene's 2D physics: owns the Box2D world and runs it as a system after the FixedUpdate hooks
// of every 0.02 s step. Each step it pushes transforms that game code moved into their bodies
// (a teleport), applies queued forces and kinematic moves, steps Box2D, writes the moved bodies back
// into their transforms and then delivers the contact reports gathered during the step. One world
// per scene: `scene.Extension<PhysicsWorld>()` makes it (or `PhysicsWorld world(scene);` lends one to
// the scene), and components find it with Of(scene), which asks the scene's extensions only.
// Components woken before the world exists join it when it is made; the world must go before its
// scene does (declare it after the scene), and components left without a world do nothing.
//
// Contacts between two non-dynamic bodies: Box2D makes none, yet actors moved by translation
// (kinematic bodies placed by code each frame) must meet triggers, the hostage and the archer.
// After each step every enabled kinematic body's fixtures are tested against the static and
// kinematic fixtures they overlap (b2TestOverlap for triggers, the b2Collide* manifolds otherwise):
// trigger pairs always report, solid pairs only when one of the bodies sets
// useFullKinematicContacts. These pairs report enter, stay and exit like any other. Two static
// colliders never report.
//
// Queries see the bodies where the last step (or SyncTransforms) left them; set autoSyncTransforms
// to push pending transform moves before each query. A ray that starts inside a shape does not
// report that shape (Box2D's rule); the mover relies on keeping its own layer out of the mask.

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/system.h"
#include "platform/physics/collision_matrix.h"
#include "platform/physics/physics_types.h"

class b2World;
class b2Body;

namespace engine {
class Scene;
}

namespace physics {

class Collider2D;
class ContactTracker;
class DebugDraw;
class Joint2D;
class Rigidbody2D;

class PhysicsWorld : public engine::System {
public:
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    explicit PhysicsWorld(engine::Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of a scene; null when it has none.
    static PhysicsWorld* Of(const engine::Scene& scene);
    engine::Scene& GetScene() const { return _scene; }

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
    bool AutoSyncTransforms() const { return _autoSyncTransforms; }
    void SetAutoSyncTransforms(bool sync) { _autoSyncTransforms = sync; }

    const CollisionMatrix& Matrix() const { return _matrix; }
    void SetMatrix(const CollisionMatrix& matrix);
    bool GetIgnoreLayerCollision(int a, int b) const { return !_matrix.Collides(a, b); }
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    // {"gravity": [x, y], "queriesHitTriggers": bool, "autoSyncTransforms": bool,
    //  "collisions": {"ignore": [["Enemy", "Enemy"], ...]}}; every key optional. Errors are tagged lines.
    bool LoadSettings(const nlohmann::ordered_json& doc, std::string_view source);
    bool LoadSettingsFile(const std::filesystem::path& file);

    // Pushes transforms moved by game code into their bodies now.
    void SyncTransforms();

    // Queries. `distance` may be Infinity (cut at MaxRayDistance); the direction need not be unit.
    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = Infinity,
                                        unsigned layerMask = DefaultRaycastLayers);
    // One hit per collider, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Infinity,
                                         unsigned layerMask = DefaultRaycastLayers);
    std::optional<RaycastHit2D> Linecast(Vec2 start, Vec2 end, unsigned layerMask = DefaultRaycastLayers);
    Collider2D* OverlapCircle(Vec2 center, float radius, unsigned layerMask = DefaultRaycastLayers);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, unsigned layerMask = DefaultRaycastLayers);
    Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = DefaultRaycastLayers);

    enum DrawFlags : unsigned { DrawShapes = 1, DrawJoints = 2, DrawBounds = 4, DrawCenterOfMass = 16 };
    void DrawDebug(DebugDraw& draw, unsigned flags = DrawShapes | DrawJoints);

    void FixedStep(engine::Scene& scene, float dt) override;

    b2World& B2World() { return *_world; }
    int BodyCount() const;
    int ContactPairCount() const;  // collider pairs touching as far as reports go

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class Joint2D;

    struct Listeners;

    void AttachExisting();
    void Register(Rigidbody2D* rb);
    void Unregister(Rigidbody2D* rb);
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void Register(Joint2D* j);
    void Unregister(Joint2D* j);
    void Refilter();
    b2Body* GroundBody();
    ContactTracker& Tracker() { return *_tracker; }
    bool AcceptsForQuery(const Collider2D& c, bool sensor, unsigned layerMask) const;

    engine::Scene& _scene;
    bool _active = false;  // false for a second world on the same scene
    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactTracker> _tracker;
    std::unique_ptr<Listeners> _listeners;
    CollisionMatrix _matrix;
    bool _queriesHitTriggers = true;
    bool _autoSyncTransforms = false;
    b2Body* _ground = nullptr;
    std::vector<Rigidbody2D*> _bodies;  // creation order, so a run is reproducible
    std::vector<Collider2D*> _colliders;
    std::vector<Joint2D*> _joints;
};

}  // namespace physics
