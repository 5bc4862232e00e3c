/*
 * Turns an outline into convex pieces in stages: Clean removes useless corners, the winding is
 * made counter-clockwise, and an outline that is not already convex is cut into triangles by
 * Triangulate. TryMerge then joins neighbours greedily to lower the number of pieces, and pieces
 * still over the limit are split into fans. Between these stages a piece is a list of indices into
 * the cleaned points, so shared edges can be found by comparing integers instead of coordinates.
 */
#include "platform/physics/convex_decomposition.h"

#include <algorithm>
#include <cmath>

namespace physics {

using engine::Vec2;

namespace {

constexpr float AreaEpsilon = 1e-6f;

// Twice the signed area of triangle o, a, b: positive when the path turns left at a, zero when the
// three are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return Vec2::Cross(a - o, b - o);
}

// Drops repeated and collinear corners so every remaining corner turns.
Polygon2D Clean(const Polygon2D& in, float weld) {
    Polygon2D pts;
    for (Vec2 p : in)
        if (pts.empty() || Vec2::Distance(pts.back(), p) > weld) pts.push_back(p);
    while (pts.size() > 1 && Vec2::Distance(pts.front(), pts.back()) <= weld) pts.pop_back();
    // Removing a corner changes the angles of its neighbours, and the loop steps past the one that
    // moves into its place, so passes repeat until one removes nothing. Fewer than 3 points may
    // remain, which DecomposeConvex rejects.
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
            float len = Vec2::Distance(a, c);
            // The cross product is the distance of b from line ac times the length of ac, so for
            // lengths of 1 or more this drops corners within 1e-5 of the line. In (0,0), (1,0),
            // (2,0) the middle one goes.
            if (std::fabs(Cross(a, b, c)) <= 1e-5f * std::max(len, 1.0f)) {
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    return pts;
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a corner that merely
// touches a candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping; indices into `pts`, which is counter-clockwise. Empty when no ear can be found
// (the outline crosses itself).
std::vector<std::vector<int>> Triangulate(const Polygon2D& pts) {
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<std::vector<int>> tris;
    // Each round cuts off one corner, so n corners give n - 2 triangles: 5 corners take two rounds
    // plus the final three.
    while (ring.size() > 3) {
        bool found = false;
        for (size_t i = 0; i < ring.size() && !found; ++i) {
            int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
            // A corner that turns right or runs straight cannot be an ear.
            if (Cross(pts[ia], pts[ib], pts[ic]) <= 0) continue;
            bool blocked = false;
            for (int j : ring)
                if (j != ia && j != ib && j != ic && InTriangle(pts[j], pts[ia], pts[ib], pts[ic])) {
                    blocked = true;
                    break;
                }
            if (blocked) continue;
            tris.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i));
            found = true;
        }
        if (!found) return {};
    }
    // The last three corners are taken unchecked; if they are flat, the area test in
    // DecomposeConvex drops them.
    tris.push_back(ring);
    return tris;
}

Polygon2D Points(const Polygon2D& pts, const std::vector<int>& idx) {
    Polygon2D out;
    for (int i : idx) out.push_back(pts[i]);
    return out;
}

// Joins two pieces along their shared edge when the result stays convex and small enough.
bool TryMerge(const Polygon2D& pts, std::vector<int>& a, const std::vector<int>& b, int maxVertices) {
    // The two corners of the shared edge occur in both pieces and count once: two triangles give 3
    // + 3 - 2 = 4.
    if (static_cast<int>(a.size() + b.size()) - 2 > maxVertices) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        int u = a[i], v = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            // Both pieces are counter-clockwise, so the shared edge runs u to v in one and v to u
            // in the other.
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            std::vector<int> merged;
            // The other piece's remaining corners go in between u and v. With a = {0,1,2} and b =
            // {0,2,3} the shared edge is 2-0, and the result is {0,1,2,3}.
            for (size_t k = 0; k <= i; ++k) merged.push_back(a[k]);
            for (size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
            for (size_t k = i + 1; k < a.size(); ++k) merged.push_back(a[k]);
            if (!IsConvex(Points(pts, merged))) return false;
            a = std::move(merged);
            return true;
        }
    }
    return false;
}

}  // namespace

// Shoelace sum: the unit square taken counter-clockwise adds up to 2, halved to 1.
float SignedArea(const Polygon2D& p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) area += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
    return area * 0.5f;
}

// Demands a strict left turn at each corner, so a clockwise outline or one with a straight corner
// gives false.
bool IsConvex(const Polygon2D& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
    return true;
}

// maxVertices must be at least 3, because the fan below advances by maxVertices - 2.
std::vector<Polygon2D> DecomposeConvex(const Polygon2D& outline, int maxVertices, float weld) {
    Polygon2D pts = Clean(outline, weld);
    if (pts.size() < 3) return {};
    float area = SignedArea(pts);
    if (std::fabs(area) < AreaEpsilon) return {};
    // The ear test, the merge and the convexity test all rely on counter-clockwise order.
    if (area < 0) std::reverse(pts.begin(), pts.end());

    std::vector<std::vector<int>> pieces;
    if (IsConvex(pts)) {
        pieces.emplace_back();
        for (size_t i = 0; i < pts.size(); ++i) pieces.back().push_back(static_cast<int>(i));
    } else {
        pieces = Triangulate(pts);
        if (pieces.empty()) return {};
        // The search starts over after each merge, as the erase shifts the list and the grown
        // piece may now fit others.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < pieces.size() && !merged; ++i)
                for (size_t j = i + 1; j < pieces.size() && !merged; ++j)
                    if (TryMerge(pts, pieces[i], pieces[j], maxVertices)) {
                        pieces.erase(pieces.begin() + static_cast<long>(j));
                        merged = true;
                    }
        }
    }

    std::vector<Polygon2D> out;
    for (auto& piece : pieces) {
        // A convex piece with too many corners becomes a fan of smaller ones.
        size_t start = 0;
        // With 10 corners and a limit of 8, the first part takes corners 0 to 7 and start becomes
        // 6. The rest is then 0, 7, 8, 9, sharing edge 0-7 with the first part.
        while (piece.size() - start > static_cast<size_t>(maxVertices)) {
            std::vector<int> part{piece[0]};
            for (size_t k = start + 1; k < start + static_cast<size_t>(maxVertices); ++k) part.push_back(piece[k]);
            out.push_back(Points(pts, part));
            start += static_cast<size_t>(maxVertices) - 2;
        }
        std::vector<int> rest{piece[0]};
        for (size_t k = start + 1; k < piece.size(); ++k) rest.push_back(piece[k]);
        Polygon2D poly = Points(pts, rest);
        if (poly.size() >= 3 && SignedArea(poly) > AreaEpsilon) out.push_back(std::move(poly));
    }
    return out;
}

}  // namespace physics
