/*
 * Turns Box2D contacts into one enter, stay and exit sequence per pair of colliders. During the
 * step the callbacks only count contacts and save the data of the first one; AfterStep then
 * refreshes the data, adds kinematic contacts and lets Dispatch compare each pair's state with
 * what was last reported. Pairs are owned by _pairs and looked up through _index. A finished pair
 * leaves the index at once but is freed only by Compact, when no delivery is running, because
 * receivers can call back into the tracker while references to pairs are held.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/engine/interface_cast.h"
#include "platform/engine/object.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_receiver.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace physics {

namespace {

// Gives null for a fixture whose user data was never set, so callers must allow for that.
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

template <class Fn>
void Deliver(engine::Object& object, Fn&& fn) {
    // Receivers are taken first and checked before each call: an earlier one may deactivate or
    // destroy the others.
    std::vector<engine::Ref<engine::Component>> receivers;
    // The list is a private copy, so receivers may add or remove components without upsetting the
    // loop; one added during delivery does not get this report.
    for (auto& c : object.Components())
        if (engine::InterfaceCast<ContactReceiver>(c.get()) && c->IsActiveAndEnabled()) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
        engine::Component* c = ref.Get();
        if (c && c->IsActiveAndEnabled()) fn(*engine::InterfaceCast<ContactReceiver>(c));
    }
}

// Builds the report as seen from `own`: relativeVelocity is own minus other, so own at (3, 0) and
// other at (1, 0) give (2, 0). Points and separations are read by the same index and must have
// equal length.
Collision2D MakeCollision(Collider2D& own, Collider2D& other, const b2Vec2& normalTowardsOwn,
                          const std::vector<b2Vec2>& points, const std::vector<float>& separations, b2Vec2 ownVelocity,
                          b2Vec2 otherVelocity) {
    Collision2D c;
    c.collider = &other;
    c.rigidbody = other.GetAttachedRigidbody();
    c.ownCollider = &own;
    c.ownRigidbody = own.GetAttachedRigidbody();
    c.relativeVelocity = FromB2(ownVelocity - otherVelocity);
    for (size_t i = 0; i < points.size(); ++i)
        c.contacts.push_back({FromB2(points[i]), FromB2(normalTowardsOwn), separations[i]});
    return c;
}

// With points, this is the velocity at the first one, spin included; without, that of the body's
// centre of mass. A collider with no fixtures counts as still.
b2Vec2 VelocityAt(const Collider2D& c, const std::vector<b2Vec2>& points) {
    const auto& fixtures = c.Fixtures();
    if (fixtures.empty()) return {0, 0};
    const b2Body* body = fixtures.front()->GetBody();
    return points.empty() ? body->GetLinearVelocity() : body->GetLinearVelocityFromWorldPoint(points.front());
}

}  // namespace

bool ContactTracker::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
    return _world.Matrix().Collides(a._layer, b._layer);
}

// Called by Box2D before it makes a contact. Fixtures of the same collider do not collide with
// each other, so a shape built from several pieces does not touch itself.
bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;  // fixtures made by hand on the raw world
    return a != b && ShouldCollide(*a, *b);
}

// The argument order does not matter, since KeyOf sorts by address. Ended pairs are already out of
// the index and are not found.
ContactTracker::Pair* ContactTracker::Find(const Collider2D* a, const Collider2D* b) const {
    auto it = _index.find(KeyOf(a, b));
    return it == _index.end() ? nullptr : it->second;
}

// The order of the first call becomes the pair's own a and b, which normals and velocities follow
// from then on. `trigger` is used only when the pair is created. The raw pointer in the index
// survives growth of _pairs because each Pair has its own allocation.
ContactTracker::Pair& ContactTracker::Get(const Collider2D* a, const Collider2D* b, bool trigger) {
    if (Pair* p = Find(a, b)) return *p;
    auto p = std::make_unique<Pair>();
    p->a = a;
    p->b = b;
    p->refA = const_cast<Collider2D*>(a);
    p->refB = const_cast<Collider2D*>(b);
    p->trigger = trigger;
    Pair* raw = p.get();
    _pairs.push_back(std::move(p));
    _index[KeyOf(a, b)] = raw;
    return *raw;
}

// Appends to `into`, so it must be passed empty. Box2D's normal runs from fixture A to fixture B,
// which may be the reverse of the pair's order, hence the flip.
void ContactTracker::Capture(Pair& p, b2Contact* contact, Data& into) const {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    bool flipped = ColliderOf(contact->GetFixtureA()) != p.a;
    into.normal = flipped ? -wm.normal : wm.normal;
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
        into.points.push_back(wm.points[i]);
        into.separations.push_back(wm.separations[i]);
    }
    into.velocityA = VelocityAt(*p.a, into.points);
    into.velocityB = VelocityAt(*p.b, into.points);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Pair& p = Get(a, b, trigger);
    // Counts contacts between fixtures, not colliders: two pieces touching give 2, and the pair
    // still touches when one of them leaves.
    p.realCount++;
    if (!p.reported && !p.enterPending) {
        p.enterPending = true;
        // Saved now so that enter carries the velocities from the start of the contact, not those
        // left after the step.
        p.enter = {};
        if (!trigger) Capture(p, contact, p.enter);
    }
}

void ContactTracker::EndContact(b2Contact* contact) {
    // Only counted here; whether the pair really ended is decided after the step, so a contact
    // that Box2D rebuilds (a body changing type, a fixture rebuilt) does not flicker.
    Pair* p = Find(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    if (p && p->realCount > 0) p->realCount--;
}

// Records a touch that has no Box2D contact behind it. It holds for this step only, as AfterStep
// clears `synthetic` before the next test.
void ContactTracker::Mark(const Collider2D* a, const Collider2D* b, bool trigger, Data data) {
    Pair& p = Get(a, b, trigger);
    if (p.a != a) {  // keep the data in the pair's own order
        data.normal = -data.normal;
        std::swap(data.velocityA, data.velocityB);
    }
    p.synthetic = true;
    // Data captured from a real contact is kept in preference to the computed data.
    if (!trigger && p.now.points.empty()) p.now = data;
    if (!p.reported && !p.enterPending) {
        p.enterPending = true;
        p.enter = p.now;
    }
}

// The order matters: old data is cleared first, real contacts fill `now` next, then the kinematic
// test adds what is missing, and reports go out last.
void ContactTracker::AfterStep(b2World& world, const std::vector<Rigidbody2D*>& bodies) {
    for (auto& p : _pairs) {
        p->synthetic = false;
        p->now = {};
    }
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        Pair* p = Find(ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()));
        if (p && p->now.points.empty()) Capture(*p, c, p->now);
    }
    FindKinematicContacts(world, bodies);
    Dispatch();
}

// The count is fixed up front, so pairs added by receivers wait for the next step. Pairs are
// reached by index because such additions may move the vector's storage.
void ContactTracker::Dispatch() {
    ++_delivering;
    size_t count = _pairs.size();
    for (size_t i = 0; i < count; ++i) {
        Pair& p = *_pairs[i];
        if (p.dead) continue;
        // A collider is gone, so nobody can be told. The raw pointers serve only as a key here and
        // are not followed.
        if (!p.refA || !p.refB) {
            p.dead = true;
            _index.erase(KeyOf(p.a, p.b));
            continue;
        }
        bool touching = p.realCount > 0 || p.synthetic;
        if (p.enterPending) {
            p.enterPending = false;
            p.reported = true;
            Report(p, Kind::Enter, p.enter);
            // A pair that began and ended within one step falls through and gets its exit right
            // after its enter. If a receiver ended the pair, EndPairsOf has already dealt with the
            // exit.
            if (p.dead || touching) continue;
        } else if (touching) {
            if (p.reported) Report(p, Kind::Stay, p.now);
            continue;
        }
        // Apart again (possibly within the same step as it began).
        p.dead = true;
        _index.erase(KeyOf(p.a, p.b));
        if (p.reported) {
            p.reported = false;
            Report(p, Kind::Exit, {});
        }
    }
    --_delivering;
    Compact();
}

// Reports at once instead of waiting for the next step, and must run while the collider still
// exists, since Report does nothing once either ref is empty. A pair whose enter never went out
// ends silently.
void ContactTracker::EndPairsOf(const Collider2D* collider) {
    ++_delivering;
    size_t count = _pairs.size();
    for (size_t i = 0; i < count; ++i) {
        Pair& p = *_pairs[i];
        if (p.dead || (p.a != collider && p.b != collider)) continue;
        p.dead = true;
        _index.erase(KeyOf(p.a, p.b));
        if (!p.reported) continue;
        p.reported = false;
        if (p.inReport > 0) {
            // Ended by a receiver of this very pair: the other side still gets its enter first.
            p.exitDeferred = true;
            p.exitSkip = collider;
        } else {
            Report(p, Kind::Exit, {}, collider);
        }
    }
    --_delivering;
    Compact();
}

void ContactTracker::Report(Pair& p, Kind kind, const Data& data, const Collider2D* skip) {
    Collider2D* a = p.refA.Get();
    Collider2D* b = p.refB.Get();
    if (!a || !b) return;
    // Checked again before each receiver, because an earlier one may have destroyed either
    // collider.
    engine::Ref<Collider2D> refA = a, refB = b;
    auto toSide = [&](Collider2D& own, Collider2D& other, bool ownIsA) {
        if (&own == skip) return;
        if (p.trigger) {
            Deliver(own.GetObject(), [&](ContactReceiver& r) {
                if (!refA || !refB) return;
                if (kind == Kind::Enter)
                    r.OnTriggerEnter2D(other);
                else if (kind == Kind::Stay)
                    r.OnTriggerStay2D(other);
                else
                    r.OnTriggerExit2D(other);
            });
            return;
        }
        // The stored normal runs from a to b, and each side wants it pointing at itself: with a
        // stored (0, -1), a gets (0, 1) and b gets (0, -1).
        b2Vec2 towardsOwn = ownIsA ? -data.normal : data.normal;
        // Exit comes with empty data, so the bodies' current velocities are used.
        bool live = kind == Kind::Exit;
        b2Vec2 ownV = live ? VelocityAt(own, {}) : (ownIsA ? data.velocityA : data.velocityB);
        b2Vec2 otherV = live ? VelocityAt(other, {}) : (ownIsA ? data.velocityB : data.velocityA);
        Collision2D collision = MakeCollision(own, other, towardsOwn, data.points, data.separations, ownV, otherV);
        auto send = [&](ContactReceiver& r) {
            if (!refA || !refB) return;
            if (kind == Kind::Enter)
                r.OnCollisionEnter2D(collision);
            else if (kind == Kind::Stay)
                r.OnCollisionStay2D(collision);
            else
                r.OnCollisionExit2D(collision);
        };
        engine::Ref<engine::Object> ownObject = &own.GetObject();
        Rigidbody2D* rb = collision.ownRigidbody;
        engine::Ref<engine::Object> bodyObject = rb ? &rb->GetObject() : nullptr;
        Deliver(*ownObject, send);
        // A collider on a child object also informs its body's object; when both are the same
        // object it is told once.
        if (bodyObject && bodyObject.Get() != ownObject.Get()) Deliver(*bodyObject, send);
    };
    ++p.inReport;
    toSide(*a, *b, true);
    if (refA && refB) toSide(*b, *a, false);
    // Only the outermost report sends the deferred exit. The flag is cleared first so that the
    // nested call does not send it again.
    if (--p.inReport == 0 && p.exitDeferred) {
        p.exitDeferred = false;
        Report(p, Kind::Exit, {}, p.exitSkip);
    }
}

void ContactTracker::Compact() {
    if (_delivering > 0) return;
    std::erase_if(_pairs, [](const std::unique_ptr<Pair>& p) { return p->dead; });
}

// Follows the reports, not Box2D: already true inside the enter report, and false again inside the
// exit report.
bool ContactTracker::IsTouching(const Collider2D* a, const Collider2D* b) const {
    Pair* p = Find(a, b);
    return p && !p->dead && p->reported;
}

int ContactTracker::TouchingCount() const {
    return static_cast<int>(
        std::count_if(_pairs.begin(), _pairs.end(), [](auto& p) { return !p->dead && p->reported; }));
}

// Drops all pairs without exit reports. Call it outside delivery, as Dispatch and Report hold
// references to pairs.
void ContactTracker::Clear() {
    _pairs.clear();
    _index.clear();
}

}  // namespace physics
