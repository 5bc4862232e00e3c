// Ray, line, circle and point queries of the physics world.
#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace physics {

namespace {

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Gathers the hits of one ray, filtered by the accept function. The value returned to Box2D steers
// the rest of the cast: -1 passes over the fixture, the hit's fraction shortens the ray, and 1
// leaves it at full length.
template <class Accept>
struct RayCollector : b2RayCastCallback {
    Accept accept;
    bool closestOnly = true;
    std::vector<std::pair<b2Fixture*, b2RayCastOutput>> hits;  // fraction in the output

    explicit RayCollector(Accept a) : accept(std::move(a)) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        (void)point;
        if (!accept(f)) return -1;  // ignore this fixture and go on
        b2RayCastOutput out;
        out.normal = normal;
        out.fraction = fraction;
        if (closestOnly) {
            // Replaces the earlier hit. After a hit at 0.6 the ray ends there, so one at 0.25 can
            // still come and take its place while one at 0.8 cannot; the single entry left is the
            // nearest.
            hits.assign(1, {f, out});
            return fraction;  // clip the ray: only nearer hits are reported from now on
        }
        hits.push_back({f, out});
        return 1;
    }
};

RaycastHit2D MakeHit(b2Fixture* f, const b2RayCastOutput& out, b2Vec2 p1, b2Vec2 p2, float length, float requested) {
    RaycastHit2D hit;
    hit.point = FromB2(p1 + out.fraction * (p2 - p1));
    hit.normal = FromB2(out.normal);
    hit.distance = out.fraction * length;
    // Measured against the length asked for, not the cut one: a request of 4000 is cast as 1000,
    // so a hit halfway has distance 500 and fraction 0.125. An infinite request has no such ratio
    // and keeps the fraction of the cast ray.
    hit.fraction = std::isfinite(requested) && requested > 0 ? hit.distance / requested : out.fraction;
    hit.collider = ColliderOf(f);
    hit.rigidbody = hit.collider ? hit.collider->GetAttachedRigidbody() : nullptr;
    return hit;
}

// Box2D asserts on a ray without length; far from the origin a short ray rounds to one, and an
// infinite or NaN end makes no ray at all. Such a ray hits nothing.
bool UsableRay(b2Vec2 p1, b2Vec2 p2) {
    // The check runs on the rounded ends: from x = 100000 a ray of 0.001 ends on the same float
    // and has length 0.
    return p1.IsValid() && p2.IsValid() && (p2 - p1).LengthSquared() > 0;
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Matches bounding boxes only, so the callers still run an exact test on what it finds.
struct AabbCollector : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

}  // namespace

bool PhysicsWorld::AcceptsForQuery(const Collider2D& c, bool sensor, unsigned layerMask) const {
    if (sensor && !_queriesHitTriggers) return false;
    int layer = c.GetObject().Layer();
    // The range check comes before the shift, which is undefined for a negative count or one of 32
    // and more. Under DefaultRaycastLayers layer 2 finds its bit clear and is refused.
    return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u);
}

// Returns one hit per collider, nearest first. Transforms are synced beforehand when
// autoSyncTransforms is on, so objects moved since the last step are met where they are now.
std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    if (_autoSyncTransforms) SyncTransforms();
    Vec2 dir = direction.Normalized();
    // A distance of 5 stays 5, while 4000 or infinity becomes MaxRayDistance.
    float length = std::isfinite(distance) ? std::min(distance, MaxRayDistance) : MaxRayDistance;
    // Written as a negated comparison so that zero and negative lengths both end here. A call made
    // while Box2D is stepping gets an empty result too.
    if (dir == Vec2{} || !(length > 0) || _world->IsLocked()) return {};
    b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * length);
    if (!UsableRay(p1, p2)) return {};
    auto accept = [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        return c && AcceptsForQuery(*c, f->IsSensor(), layerMask);
    };
    RayCollector collector(accept);
    collector.closestOnly = false;
    _world->RayCast(&collector, p1, p2);
    std::vector<RaycastHit2D> hits;
    for (auto& [f, out] : collector.hits) {
        RaycastHit2D hit = MakeHit(f, out, p1, p2, length, distance);
        // One hit per collider (its nearest), as a collider may be several fixtures.
        auto same = std::find_if(hits.begin(), hits.end(), [&](auto& h) { return h.collider == hit.collider; });
        // If two fixtures of one collider are hit at 2 and 1.5, the entry at 1.5 stays, whichever
        // was reported first.
        if (same == hits.end())
            hits.push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
    }
    // Box2D reports hits in no order of distance; hits at equal distance keep the order they were
    // reported in.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    if (_autoSyncTransforms) SyncTransforms();
    Vec2 dir = direction.Normalized();
    float length = std::isfinite(distance) ? std::min(distance, MaxRayDistance) : MaxRayDistance;
    if (dir == Vec2{} || !(length > 0) || _world->IsLocked()) return std::nullopt;
    b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * length);
    if (!UsableRay(p1, p2)) return std::nullopt;
    auto accept = [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        return c && AcceptsForQuery(*c, f->IsSensor(), layerMask);
    };
    RayCollector collector(accept);
    // The collector is left in its closest-only mode, so at most one hit comes back and it is the
    // nearest.
    _world->RayCast(&collector, p1, p2);
    if (collector.hits.empty()) return std::nullopt;
    return MakeHit(collector.hits[0].first, collector.hits[0].second, p1, p2, length, distance);
}

// The distance passed on is the full span, so the hit's fraction runs from 0 at start to 1 at end.
// Equal points give no ray and no hit, and a span above MaxRayDistance is searched only up to that
// length.
std::optional<RaycastHit2D> PhysicsWorld::Linecast(Vec2 start, Vec2 end, unsigned layerMask) {
    return Raycast(start, end - start, Vec2::Distance(start, end), layerMask);
}

// Lists each overlapping collider once, in the order the broad phase gives them, not by distance.
std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, unsigned layerMask) {
    if (_autoSyncTransforms) SyncTransforms();
    std::vector<Collider2D*> out;
    // The negated comparison turns away NaN as well as negative radii; a radius of 0 is accepted.
    if (!(radius >= 0) || !std::isfinite(radius) || !Finite(center) || _world->IsLocked()) return out;
    b2CircleShape circle;
    circle.m_p.SetZero();
    circle.m_radius = radius;
    b2Transform at(ToB2(center), b2Rot(0));
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{radius, radius});
    box.upperBound = ToB2(center + Vec2{radius, radius});
    AabbCollector query;
    _world->QueryAABB(&query, box);
    for (b2Fixture* f : query.found) {
        Collider2D* c = ColliderOf(f);
        if (!c || !AcceptsForQuery(*c, f->IsSensor(), layerMask)) continue;
        // A collider may own several fixtures, and a chain fixture can be found once per child.
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, f->GetShape(), child, at, f->GetBody()->GetTransform())) {
                out.push_back(c);
                break;
            }
    }
    return out;
}

// Gives the first collider found, which need not be the one nearest to the centre.
Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, unsigned layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, unsigned layerMask) {
    if (_autoSyncTransforms) SyncTransforms();
    if (!Finite(point) || _world->IsLocked()) return nullptr;
    b2AABB box;
    // The small box only gathers candidates: for (1, 2) it spans 0.999 to 1.001 by 1.999 to 2.001.
    // TestPoint then decides on the exact point; Box2D's edge and chain shapes have no inside and
    // do not pass it.
    box.lowerBound = ToB2(point - Vec2{0.001f, 0.001f});
    box.upperBound = ToB2(point + Vec2{0.001f, 0.001f});
    AabbCollector query;
    _world->QueryAABB(&query, box);
    for (b2Fixture* f : query.found) {
        Collider2D* c = ColliderOf(f);
        if (c && AcceptsForQuery(*c, f->IsSensor(), layerMask) && f->TestPoint(ToB2(point))) return c;
    }
    return nullptr;
}

}  // namespace physics
