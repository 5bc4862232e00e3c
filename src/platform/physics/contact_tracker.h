#pragma once
// Private to the physics world: turns Box2D's contact callbacks (and the kinematic overlap tests)
// into enter/stay/exit reports per pair of colliders, and delivers them after the step. Nothing is
// delivered from inside a Box2D callback. Also the world's contact filter (the 32-layer matrix;
// Box2D's own filter bits are only 16 wide).

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/tracked.h"
#include "platform/physics/physics_types.h"

namespace physics {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;

class ContactTracker : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactTracker(PhysicsWorld& world) : _world(world) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;

    // After b2World::Step: find the kinematic contacts, refresh stay data, deliver reports.
    void AfterStep(b2World& world, const std::vector<Rigidbody2D*>& bodies);
    // A collider leaves the world: its touching pairs end now, with an exit to the other side.
    void EndPairsOf(const Collider2D* collider);
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    int TouchingCount() const;
    void Clear();

private:
    struct Data {
        b2Vec2 normal{0, 0};  // from a towards b
        std::vector<b2Vec2> points;
        std::vector<float> separations;
        b2Vec2 velocityA{0, 0}, velocityB{0, 0};
    };
    struct Pair {
        const Collider2D* a = nullptr;
        const Collider2D* b = nullptr;
        engine::Ref<Collider2D> refA, refB;
        bool trigger = false;
        int realCount = 0;       // touching Box2D contacts between the two
        bool synthetic = false;  // touching by this step's kinematic test
        bool reported = false;   // the game has had Enter and not yet Exit
        bool enterPending = false;
        bool dead = false;
        int inReport = 0;           // a report of this pair is being delivered
        bool exitDeferred = false;  // ended during that report: the exit follows it
        const Collider2D* exitSkip = nullptr;
        Data enter, now;
    };
    struct KeyHash {
        size_t operator()(const std::pair<const Collider2D*, const Collider2D*>& k) const {
            return std::hash<const void*>()(k.first) * 31 + std::hash<const void*>()(k.second);
        }
    };
    enum class Kind { Enter, Stay, Exit };
    using Key = std::pair<const Collider2D*, const Collider2D*>;

    static Key KeyOf(const Collider2D* a, const Collider2D* b) { return a < b ? Key{a, b} : Key{b, a}; }
    Pair* Find(const Collider2D* a, const Collider2D* b) const;
    Pair& Get(const Collider2D* a, const Collider2D* b, bool trigger);
    void Capture(Pair& p, b2Contact* contact, Data& into) const;
    void FindKinematicContacts(b2World& world, const std::vector<Rigidbody2D*>& bodies);
    void Mark(const Collider2D* a, const Collider2D* b, bool trigger, Data data);
    void Dispatch();
    void Report(Pair& p, Kind kind, const Data& data, const Collider2D* skip = nullptr);
    void Compact();

    PhysicsWorld& _world;
    std::vector<std::unique_ptr<Pair>> _pairs;  // creation order: reports go out in a stable order
    std::unordered_map<Key, Pair*, KeyHash> _index;
    int _delivering = 0;
};

}  // namespace physics
