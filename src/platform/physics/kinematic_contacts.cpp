// The contacts Box2D does not make: a kinematic body against static and kinematic fixtures.
#include <unordered_map>

#include "platform/physics/collider2d.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/shape_collide.h"

namespace physics {

namespace {

Collider2D* ColliderOf(b2Fixture* f) {
    // The user data must hold a Collider2D or null; both callers skip null.
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Gathers the hits so the pair tests run after the tree query has ended. Returning true keeps the
// query going. Box2D reports by child box, so a fixture with several children can be listed more
// than once.
struct Candidates : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

}  // namespace

// Narrows in stages: a box query around each child shape of a kinematic fixture, then cheap
// filters on the pair, then an exact shape test. Pairs that pass go to Mark.
void ContactTracker::FindKinematicContacts(b2World& world, const std::vector<Rigidbody2D*>& bodies) {
    // Two kinematic bodies meet twice in this walk; the one registered first handles the pair.
    std::unordered_map<const b2Body*, size_t> order;
    // Maps each body to its place in the list, which settles who handles a kinematic pair.
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i]->Body()) order[bodies[i]->Body()] = i;
    Candidates query;
    for (Rigidbody2D* rb : bodies) {
        b2Body* body = rb->Body();
        if (!body || !body->IsEnabled() || body->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* own = ColliderOf(f);
            if (!own) continue;
            for (int ci = 0; ci < f->GetShape()->GetChildCount(); ++ci) {
                query.found.clear();
                world.QueryAABB(&query, f->GetAABB(ci));
                for (b2Fixture* g : query.found) {
                    b2Body* other = g->GetBody();
                    // Box2D makes the contacts with dynamic bodies itself, so taking them here
                    // would report them twice.
                    if (other == body || other->GetType() == b2_dynamicBody) continue;
                    // The layers first: arrows stuck in one spot find each other in every query, and
                    // that cheap test is what turns most of them away.
                    Collider2D* them = ColliderOf(g);
                    if (!them || them == own || !ShouldCollide(*own, *them)) continue;
                    if (other->GetType() == b2_kinematicBody) {
                        auto first = order.find(other);
                        // With bodies at places 0 and 3, the walk from 3 finds 0 and skips it,
                        // while the walk from 0 finds 3 and carries on.
                        if (first != order.end() && first->second < order[body]) continue;
                    }
                    bool trigger = f->IsSensor() || g->IsSensor();
                    if (!trigger) {
                        const Rigidbody2D* otherRb = reinterpret_cast<Rigidbody2D*>(other->GetUserData().pointer);
                        // One side asking is enough. A body without a Rigidbody2D has null user
                        // data and leaves the choice to rb.
                        bool full = rb->UseFullKinematicContacts() || (otherRb && otherRb->UseFullKinematicContacts());
                        if (!full) continue;
                    }
                    for (int cj = 0; cj < g->GetShape()->GetChildCount(); ++cj) {
                        // The query names the fixture but not which child it hit, so each child's
                        // box is checked before the costlier shape test.
                        if (!b2TestOverlap(f->GetAABB(ci), g->GetAABB(cj))) continue;
                        Data data;
                        // A trigger needs only a yes or no, so its data stays empty; a solid pair
                        // also needs the normal, points and separations.
                        if (trigger) {
                            if (!b2TestOverlap(f->GetShape(), ci, g->GetShape(), cj, body->GetTransform(),
                                               other->GetTransform()))
                                continue;
                        } else {
                            b2WorldManifold wm;
                            int count = 0;
                            if (!CollideShapes(f->GetShape(), ci, body->GetTransform(), g->GetShape(), cj,
                                               other->GetTransform(), wm, count))
                                continue;
                            data.normal = wm.normal;
                            for (int k = 0; k < count; ++k) {
                                data.points.push_back(wm.points[k]);
                                data.separations.push_back(wm.separations[k]);
                            }
                            // A is the kinematic body being walked and B the one it found, the
                            // same order as the shapes above.
                            data.velocityA = body->GetLinearVelocity();
                            data.velocityB = other->GetLinearVelocity();
                        }
                        Mark(own, them, trigger, std::move(data));
                        // The first touching child settles this listing of g, so the contact
                        // points come from that child alone.
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace physics
