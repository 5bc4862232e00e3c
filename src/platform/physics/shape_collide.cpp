/*
 * Tests two Box2D shapes for contact directly, outside the world's own contact handling, and
 * returns the contact in world space. CollideShapes turns chain children into edges, orders the
 * pair by Rank to suit Box2D's collide functions, and lets Manifold pick the function. If the pair
 * was swapped, the normal is turned back to match the caller's order.
 */
#include "platform/physics/shape_collide.h"

namespace physics {

namespace {

// Chains collide child by child, as edges.
const b2Shape* AsPrimitive(const b2Shape* s, int child, b2EdgeShape& edge) {
    // The result may point into edge, so the caller's edge must live as long as the returned shape
    // is used.
    if (s->GetType() != b2Shape::e_chain) return s;
    static_cast<const b2ChainShape*>(s)->GetChildEdge(&edge, child);
    return &edge;
}

int Rank(b2Shape::Type t) {
    switch (t) {
        case b2Shape::e_edge:
            return 0;
        case b2Shape::e_polygon:
            return 1;
        default:
            return 2;  // circle
    }
}

// Box2D's functions take the "larger" shape first: edge, then polygon, then circle.
bool Manifold(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb, b2Manifold& m) {
    // Cleared first so that a pair without a collide function reads as not touching.
    m.pointCount = 0;
    auto ta = a->GetType(), tb = b->GetType();
    // Box2D has no edge against edge test, so two edges or chains never touch here.
    if (ta == b2Shape::e_edge && tb == b2Shape::e_edge) return false;
    if (ta == b2Shape::e_edge && tb == b2Shape::e_circle)
        b2CollideEdgeAndCircle(&m, static_cast<const b2EdgeShape*>(a), xa, static_cast<const b2CircleShape*>(b), xb);
    else if (ta == b2Shape::e_edge && tb == b2Shape::e_polygon)
        b2CollideEdgeAndPolygon(&m, static_cast<const b2EdgeShape*>(a), xa, static_cast<const b2PolygonShape*>(b), xb);
    else if (ta == b2Shape::e_polygon && tb == b2Shape::e_polygon)
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), xa, static_cast<const b2PolygonShape*>(b), xb);
    else if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xa, static_cast<const b2CircleShape*>(b),
                                  xb);
    else if (ta == b2Shape::e_circle && tb == b2Shape::e_circle)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), xa, static_cast<const b2CircleShape*>(b), xb);
    return m.pointCount > 0;
}

}  // namespace

bool CollideShapes(const b2Shape* a, int childA, const b2Transform& xfA, const b2Shape* b, int childB,
                   const b2Transform& xfB, b2WorldManifold& out, int& count) {
    b2EdgeShape edgeA, edgeB;
    const b2Shape* pa = AsPrimitive(a, childA, edgeA);
    const b2Shape* pb = AsPrimitive(b, childB, edgeB);
    // A circle (2) against a polygon (1) is swapped; equal ranks keep their order.
    bool swapped = Rank(pa->GetType()) > Rank(pb->GetType());
    b2Manifold m;
    bool touching = swapped ? Manifold(pb, xfB, pa, xfA, m) : Manifold(pa, xfA, pb, xfB, m);
    // Set before the early return: without contact, count is 0 and out is left unwritten.
    count = 0;
    if (!touching) return false;
    if (swapped) {
        out.Initialize(&m, xfB, pb->m_radius, xfA, pa->m_radius);
        // Initialize points the normal from its first shape to its second, here from B to A;
        // negating it gives A to B.
        out.normal = -out.normal;
    } else {
        out.Initialize(&m, xfA, pa->m_radius, xfB, pb->m_radius);
    }
    // Only the first count entries of out's points are valid.
    count = m.pointCount;
    return true;
}

}  // namespace physics
