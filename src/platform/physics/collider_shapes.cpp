/*
 * Turns outlines, circles and point lines given in body space into Box2D shapes and appends them
 * to the caller's list. Outlines are split by DecomposeConvex and each piece is tested before it
 * reaches b2PolygonShape, while lines first drop points that nearly coincide. The Add functions
 * leave earlier entries in the list alone, so several calls can build one compound collider, and
 * their result says whether anything was added.
 */
#include "platform/physics/collider_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/box2d_bridge.h"

namespace physics {

namespace {

// Box2D welds corners closer than half a slop and asserts on what is left; we weld at a full one.
constexpr float Weld = b2_linearSlop;

// Compares all pairs of corners, not just neighbours, as Box2D's own welding does. The area is
// signed, so a piece wound the other way is refused along with slivers; NaN coordinates fail the
// comparison too.
bool Usable(const Polygon2D& piece) {
    for (size_t i = 0; i < piece.size(); ++i)
        for (size_t j = i + 1; j < piece.size(); ++j)
            if (engine::Vec2::Distance(piece[i], piece[j]) <= Weld) return false;
    return piece.size() >= 3 && SignedArea(piece) > 1e-5f;
}

}  // namespace

Polygon2D Map(const engine::Affine2& m, const Polygon2D& local) {
    Polygon2D out;
    out.reserve(local.size());
    for (auto p : local) out.push_back(m.Apply(p));
    return out;
}

// Lengths carry no sign, so a mirror is lost here: a = -2, b = 0 gives 2. Callers that care about
// mirroring must test the determinant.
engine::Vec2 AxisScale(const engine::Affine2& m) {
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

bool AddPolygon(const Polygon2D& outline, float edgeRadius, ShapeList& out) {
    bool any = false;
    for (const Polygon2D& piece : DecomposeConvex(outline, b2_maxPolygonVertices, Weld)) {
        if (!Usable(piece)) continue;
        std::vector<b2Vec2> pts;
        for (auto p : piece) pts.push_back(ToB2(p));
        auto shape = std::make_unique<b2PolygonShape>();
        shape->Set(pts.data(), static_cast<int32>(pts.size()));
        // The skin stays in the radius because Collider2D::ClosestPoint subtracts b2_polygonRadius
        // to get the rounding back.
        shape->m_radius = b2_polygonRadius + std::max(0.0f, edgeRadius);
        out.push_back(std::move(shape));
        any = true;
    }
    return any;
}

bool AddCircle(engine::Vec2 center, float radius, ShapeList& out) {
    // Written as a negated test so that a NaN radius is refused as well.
    if (!(radius > 0) || !std::isfinite(radius)) return false;
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = ToB2(center);
    shape->m_radius = radius;
    out.push_back(std::move(shape));
    return true;
}

bool AddEdges(const Polygon2D& points, float edgeRadius, bool chain, ShapeList& out) {
    Polygon2D pts;
    // Each point is measured from the last one kept, not from its predecessor, so a run of tiny
    // steps still yields a point once it has moved more than Weld.
    for (auto p : points)
        if (pts.empty() || engine::Vec2::Distance(pts.back(), p) > Weld) pts.push_back(p);
    if (pts.size() < 2) return false;
    float radius = std::max(0.0f, edgeRadius);
    if (chain) {
        std::vector<b2Vec2> v;
        for (auto p : pts) v.push_back(ToB2(p));
        // Ghost ends straight on, so the chain's ends behave like plain segment ends.
        b2Vec2 prev = 2.0f * v[0] - v[1], next = 2.0f * v.back() - v[v.size() - 2];
        auto shape = std::make_unique<b2ChainShape>();
        shape->CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
        shape->m_radius = radius;
        out.push_back(std::move(shape));
        return true;
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        auto shape = std::make_unique<b2EdgeShape>();
        shape->SetTwoSided(ToB2(pts[i]), ToB2(pts[i + 1]));
        shape->m_radius = radius;
        out.push_back(std::move(shape));
    }
    return true;
}

}  // namespace physics
