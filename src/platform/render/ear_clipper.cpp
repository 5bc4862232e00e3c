/*
 * Cuts a polygon into index triples by walking a shrinking ring of corner indices. Triangulate
 * fills `_remaining`, asks IsEar about one corner at a time and erases each corner it cuts or
 * drops, until three are left. The ring is a member rewritten on each call, so one clipper cannot
 * serve two calls at once.
 */
#include "platform/render/ear_clipper.h"

#include <cmath>

namespace render {
namespace {
using engine::Vec2;

float SignedArea(std::span<const Vec2> p) {
    float twice = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) twice += Vec2::Cross(p[j], p[i]);
    return 0.5f * twice;
}

// Inside or on the edge of triangle abc of the given winding.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float winding) {
    return Vec2::Cross(b - a, p - a) * winding >= 0 && Vec2::Cross(c - b, p - b) * winding >= 0 &&
           Vec2::Cross(a - c, p - c) * winding >= 0;
}
}  // namespace

bool EarClipper::IsEar(std::span<const Vec2> polygon, size_t at, float winding) const {
    size_t n = _remaining.size();
    int ia = _remaining[(at + n - 1) % n], ib = _remaining[at], ic = _remaining[(at + 1) % n];
    Vec2 a = polygon[static_cast<size_t>(ia)], b = polygon[static_cast<size_t>(ib)],
         c = polygon[static_cast<size_t>(ic)];
    // Multiplying by the winding makes a convex corner positive for either direction; reflex and
    // straight corners are refused.
    if (Vec2::Cross(b - a, c - b) * winding <= 0) return false;
    for (int other : _remaining) {
        if (other == ia || other == ib || other == ic) continue;
        Vec2 p = polygon[static_cast<size_t>(other)];
        // A vertex that merely touches a corner (two parts meeting in a point) does not block the ear.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c, winding)) return false;
    }
    return true;
}

bool EarClipper::Triangulate(std::span<const Vec2> polygon, std::vector<int>& triangles) {
    if (polygon.size() < 3) return true;
    float winding = SignedArea(polygon) >= 0 ? 1.0f : -1.0f;
    _remaining.resize(polygon.size());
    for (size_t i = 0; i < polygon.size(); ++i) _remaining[i] = static_cast<int>(i);

    size_t at = 0, sinceLastCut = 0;
    while (_remaining.size() > 3) {
        size_t n = _remaining.size();
        at %= n;
        int ia = _remaining[(at + n - 1) % n], ib = _remaining[at], ic = _remaining[(at + 1) % n];
        Vec2 a = polygon[static_cast<size_t>(ia)], b = polygon[static_cast<size_t>(ib)],
             c = polygon[static_cast<size_t>(ic)];
        // Collinear points and hairpins add no area: drop them without a triangle.
        bool degenerate = std::fabs(Vec2::Cross(b - a, c - b)) <= 1e-6f * ((b - a).SqrLength() + (c - b).SqrLength());
        if (degenerate || IsEar(polygon, at, winding)) {
            if (!degenerate) triangles.insert(triangles.end(), {ia, ib, ic});
            // `at` stays put, so it now names the next corner; the modulo above wraps it when the
            // last entry was erased.
            _remaining.erase(_remaining.begin() + static_cast<std::ptrdiff_t>(at));
            sinceLastCut = 0;
            continue;
        }
        ++at;
        // More than n refusals in a row means each corner left was tried against an unchanged
        // ring, so going on would loop forever.
        if (++sinceLastCut > n) {
            for (size_t i = 1; i + 1 < n; ++i)
                triangles.insert(triangles.end(), {_remaining[0], _remaining[i], _remaining[i + 1]});
            return false;
        }
    }
    // A square 0, 1, 2, 3 cuts (3, 0, 1) first and ends here with (1, 2, 3).
    triangles.insert(triangles.end(), {_remaining[0], _remaining[1], _remaining[2]});
    return true;
}

}  // namespace render
