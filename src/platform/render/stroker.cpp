/*
 * Turns a row of centre points into the triangles of a thick line. Stroke filters the points and
 * measures the segments, then visits each point to emit its end or joint vertices; AddSegments
 * bridges them with quads, and Feather lays the fading rim around the finished outline. These
 * steps share member buffers that Stroke resets for each line, so their order is fixed: segments
 * look up vertex indices left by the joints, and the rim follows the sides that the segments
 * complete.
 */
#include "platform/render/stroker.h"

#include <algorithm>
#include <cmath>

#include "platform/render/shape_path.h"

namespace render {
namespace {
using engine::Vec2;

Vec2 Perp(Vec2 v) {
    return {-v.y, v.x};
}
Vec2 Rotate(Vec2 v, float a) {
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// The differences are taken as int, so a falling channel works too: 200 to 100 at t = 0.25 gives
// 175. Keep t within 0..1 or the cast to Uint8 may not fit.
SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    auto ch = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}
SDL_Color ScaleAlpha(SDL_Color c, float s) {
    return WithAlpha(c, static_cast<Uint8>(std::lround(c.a * s)));
}
}  // namespace

// The centre and dir are kept beside the index so that Feather can later go further out along the
// same ray. For a miter, dir is longer than 1, which keeps the offset edges parallel to their
// segments.
int Stroker::Emit(Mesh& mesh, Vec2 center, Vec2 dir, SDL_Color c, std::vector<Edge>* side) {
    int v = mesh.AddVertex(center + dir * _half, c);
    if (side) side->push_back({v, center, dir});
    return v;
}

void Stroker::Stroke(Mesh& mesh, std::span<const Vec2> input, const Params& params) {
    _points.clear();
    for (Vec2 p : input) {
        // One non-finite point drops the whole line, before anything has reached the mesh.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        // The limit is a squared distance, so points within 0.01 pixel of the last kept one merge.
        // Otherwise a repeated point would give a segment of length zero, and its direction is a
        // division by that length.
        if (_points.empty() || (p - _points.back()).SqrLength() > 1e-4f) _points.push_back(p);
    }
    Params p = params;
    // A closed line may repeat its first point at the end; the copy goes, since the closing
    // segment is added by wrapping around.
    if (p.closed && _points.size() > 1 && (_points.front() - _points.back()).SqrLength() <= 1e-4f) _points.pop_back();
    // Fewer than three points enclose nothing, so the line is drawn open and gets ends instead of
    // joints.
    if (p.closed && _points.size() < 3) p.closed = false;
    // Written as a negation so that a NaN width is rejected as well.
    if (_points.empty() || !(p.width > 0) || !std::isfinite(p.width)) return;

    // A hairline keeps its weight by fading instead of thinning below a pixel.
    float alpha = 1;
    // For example, width 0.4 is drawn one pixel wide at 40% of its alpha.
    if (p.antialias && p.width < 1) {
        alpha = p.width;
        p.width = 1;
    }
    _feather = p.antialias ? 1.0f : 0.0f;
    // With width 5 the solid core reaches 2 pixels from the centre and the feather ends at 3, so
    // the true edge at 2.5 lies halfway down the fade. At width 1 the core has no width and the
    // feather alone makes the line.
    _half = 0.5f * p.width - 0.5f * _feather;  // the feather straddles the true edge
    SDL_Color c0 = ScaleAlpha(p.start, alpha), c1 = ScaleAlpha(p.end, alpha);

    _jointA.clear();
    _jointB.clear();
    _capStart.clear();
    _capEnd.clear();
    bool opaque = c0.a == 255 && c1.a == 255;
    mesh.SetBlend(opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A single point has no direction, so only a round cap gives it a shape.
    if (_points.size() == 1) {
        if (p.cap == LineCap::Round) AddDot(mesh, c0);
        return;
    }

    size_t n = _points.size(), segments = p.closed ? n : n - 1;
    _dirs.resize(segments);
    _lengths.resize(segments);
    float total = 0;
    for (size_t s = 0; s < segments; ++s) {
        Vec2 d = _points[(s + 1) % n] - _points[s];
        _lengths[s] = d.Length();
        _dirs[s] = d / _lengths[s];
        total += _lengths[s];
    }
    // Per point, the end arrays hold the vertices where the incoming segment arrives and the start
    // arrays those where the outgoing one leaves. At the ends of an open line the unused pair
    // stays -1.
    _startA.assign(n, -1);
    _startB.assign(n, -1);
    _endA.assign(n, -1);
    _endB.assign(n, -1);
    _rangeA.assign(n, {});
    _rangeB.assign(n, {});

    float along = 0;
    for (size_t k = 0; k < n; ++k) {
        // Colour follows the distance travelled, not the point number. On a closed square the
        // corners get t = 0, 0.25, 0.5 and 0.75, and the last side runs back to the start colour.
        SDL_Color c = Mix(c0, c1, total > 0 ? along / total : 0);
        // A joint adds a varying number of vertices to each side, so its slice is noted for
        // AddSegments to find.
        _rangeA[k].first = _jointA.size();
        _rangeB[k].first = _jointB.size();
        if (!p.closed && (k == 0 || k == n - 1))
            AddEnd(mesh, k, c, k == 0, p);
        else
            AddJoint(mesh, k, c, p);
        _rangeA[k].count = _jointA.size() - _rangeA[k].first;
        _rangeB[k].count = _jointB.size() - _rangeB[k].first;
        if (k < segments) along += _lengths[k];
    }
    AddSegments(mesh, p.closed, p.width);

    if (!p.antialias) return;
    if (p.closed) {
        // The enclosed side is side A when the loop turns towards +Perp (positive area).
        float twiceArea = 0;
        for (size_t i = 0, j = n - 1; i < n; j = i++) twiceArea += Vec2::Cross(_points[j], _points[i]);
        // Mixing into the backdrop overwrites pixels instead of blending, so it is used only when
        // both line colours are opaque.
        const Paint* backdrop = opaque ? p.innerBackdrop : nullptr;
        Feather(mesh, _sideA, twiceArea > 0 ? backdrop : nullptr);
        Feather(mesh, _sideB, twiceArea > 0 ? nullptr : backdrop);
        return;
    }
    // One loop around the whole line: side B out, around the end, side A back, around the start.
    _loop.assign(_sideB.begin(), _sideB.end());
    _loop.insert(_loop.end(), _capEnd.begin(), _capEnd.end());
    _loop.insert(_loop.end(), _sideA.rbegin(), _sideA.rend());
    _loop.insert(_loop.end(), _capStart.begin(), _capStart.end());
    Feather(mesh, _loop);
}

// Side A lies along +Perp(direction), side B along -Perp(direction).
void Stroker::AddEnd(Mesh& mesh, size_t k, SDL_Color c, bool first, const Params& params) {
    Vec2 p = _points[k], d = first ? _dirs.front() : _dirs.back(), nrm = Perp(d);
    int a = Emit(mesh, p, nrm, c, &_jointA), b = Emit(mesh, p, -nrm, c, &_jointB);
    if (first) {
        _startA[k] = a;
        _startB[k] = b;
    } else {
        _endA[k] = a;
        _endB[k] = b;
    }
    if (params.cap != LineCap::Round) return;
    // Half a disc: behind the start from A round to B, in front of the end from B round to A.
    std::vector<Edge>& cap = first ? _capStart : _capEnd;
    // At the start the angle runs from 90 to 270 degrees, through straight back; at the end from
    // -90 to 90, through straight ahead. The cap lists thus come out in the order in which Stroke
    // chains its loop.
    int from = first ? a : b;
    float start = first ? Pi / 2 : -Pi / 2;
    int segs = ArcSegments(_half + 0.5f * _feather, Pi);
    int prev = from;
    // Both corners exist already, so only the points between them are added: 4 arc segments need 3
    // new vertices. The first triangle has prev equal to from and covers no area.
    for (int i = 1; i < segs; ++i) {
        float t = start + Pi * static_cast<float>(i) / static_cast<float>(segs);
        int v = Emit(mesh, p, d * std::cos(t) + nrm * std::sin(t), c, &cap);
        mesh.AddTriangle(from, prev, v);
        prev = v;
    }
    mesh.AddTriangle(from, prev, first ? b : a);
}

void Stroker::AddJoint(Mesh& mesh, size_t k, SDL_Color c, const Params& params) {
    Vec2 p = _points[k];
    // Adding the size before subtracting keeps the unsigned index from wrapping: with 4 segments,
    // point 0 gets segment 3 as its incoming one.
    size_t in = (k + _dirs.size() - 1) % _dirs.size();
    Vec2 da = _dirs[in], db = _dirs[k % _dirs.size()];
    Vec2 na = Perp(da), nb = Perp(db);
    float cross = Vec2::Cross(da, db), dot = Vec2::Dot(da, db);
    // Nearly straight: one vertex per side is enough. The test on dot keeps out a full reversal,
    // whose cross product is also near zero.
    if (std::fabs(cross) < 1e-4f && dot > 0) {
        Vec2 m = (na + nb).Normalized();
        _endA[k] = _startA[k] = Emit(mesh, p, m, c, &_jointA);
        _endB[k] = _startB[k] = Emit(mesh, p, -m, c, &_jointB);
        return;
    }
    // side = +1: the line bends towards +Perp, so side A is the inner side of the bend.
    float side = cross >= 0 ? 1.0f : -1.0f;
    // atan2 may report a reversal as plus or minus Pi; taking the magnitude and then applying side
    // makes the arc turn round the outer side.
    float turn = side * std::fabs(std::atan2(cross, dot));
    float denom = 1.0f + dot;
    // The miter has length 1 / cos(turn / 2): about 1.41 at a right angle. It grows without bound
    // towards a reversal, where denom reaches 0, hence the guard.
    Vec2 miter = denom > 1e-4f ? (na + nb) / denom : Vec2{};
    // How far the inner corner backs up along each segment: half width times tan(turn / 2). With
    // _half 2, feather 1 and a right angle it is 3, so both segments must be at least 6 long, as
    // the joint at the other end may need the other half.
    float reach = denom > 1e-4f ? (_half + _feather) * std::fabs(cross) / denom : INFINITY;
    bool innerMeets = reach <= 0.5f * std::min(_lengths[in], _lengths[k % _lengths.size()]);

    std::vector<Edge>& innerSide = side > 0 ? _jointA : _jointB;
    std::vector<Edge>& outerSide = side > 0 ? _jointB : _jointA;
    int innerIn, innerOut;
    if (innerMeets) {
        innerIn = innerOut = Emit(mesh, p, miter * side, c, &innerSide);
    } else {
        innerIn = Emit(mesh, p, na * side, c, &innerSide);
        innerOut = Emit(mesh, p, nb * side, c, &innerSide);
    }
    // The outer fan starts at the shared inner corner, or at the centre point when the inner edges
    // do not meet.
    int hub = innerMeets ? innerIn : mesh.AddVertex(p, c);

    size_t firstOuter = outerSide.size();
    Vec2 oa = na * -side, ob = nb * -side;
    // The limit is measured in half widths. At 4, turns up to about 151 degrees keep their point;
    // sharper ones fall back to a bevel.
    bool miterFits = denom > 1e-4f && miter.Length() <= params.miterLimit;
    // One outer and one inner vertex suffice here: the two segments' quads share the edge between
    // them, and the fan below adds no triangle.
    if (params.joint == LineJoint::Miter && miterFits && innerMeets) {
        Emit(mesh, p, miter * -side, c, &outerSide);
    } else {
        Emit(mesh, p, oa, c, &outerSide);
        if (params.joint == LineJoint::Miter && miterFits) {
            Emit(mesh, p, miter * -side, c, &outerSide);
        } else if (params.joint == LineJoint::Round) {
            int segs = ArcSegments(_half + 0.5f * _feather, turn);
            for (int i = 1; i < segs; ++i)
                Emit(mesh, p, Rotate(oa, turn * static_cast<float>(i) / static_cast<float>(segs)), c, &outerSide);
        }
        Emit(mesh, p, ob, c, &outerSide);
    }
    for (size_t i = firstOuter; i + 1 < outerSide.size(); ++i)
        mesh.AddTriangle(hub, outerSide[i].vertex, outerSide[i + 1].vertex);
    // The incoming segment ends at the first outer vertex and the outgoing one starts at the last;
    // for a lone miter they are the same.
    int outerIn = outerSide[firstOuter].vertex, outerOut = outerSide.back().vertex;

    (side > 0 ? _endA : _endB)[k] = innerIn;
    (side > 0 ? _startA : _startB)[k] = innerOut;
    (side > 0 ? _endB : _endA)[k] = outerIn;
    (side > 0 ? _startB : _startA)[k] = outerOut;
}

// Joins the joints with the segments' quads, cutting long diagonal segments into pieces (see
// DiagonalPieces); the pieces' outline points go into the sides, so the feather shares them.
void Stroker::AddSegments(Mesh& mesh, bool closed, float width) {
    size_t n = _points.size(), segments = closed ? n : n - 1;
    _sideA.clear();
    _sideB.clear();
    for (size_t k = 0; k < n; ++k) {
        // Each side must list its vertices in travel order, first the joint's and then those of
        // the segment after it, because Feather connects neighbours in the list.
        _sideA.insert(_sideA.end(), _jointA.begin() + static_cast<std::ptrdiff_t>(_rangeA[k].first),
                      _jointA.begin() + static_cast<std::ptrdiff_t>(_rangeA[k].first + _rangeA[k].count));
        _sideB.insert(_sideB.end(), _jointB.begin() + static_cast<std::ptrdiff_t>(_rangeB[k].first),
                      _jointB.begin() + static_cast<std::ptrdiff_t>(_rangeB[k].first + _rangeB[k].count));
        if (k >= segments) continue;
        size_t e = (k + 1) % n;
        int pieces = DiagonalPieces(_points[e] - _points[k], width);
        Vec2 nrm = Perp(_dirs[k]);
        int prevA = _startA[k], prevB = _startB[k];
        for (int i = 1; i <= pieces; ++i) {
            int a = _endA[e], b = _endB[e];
            // The last piece uses the next joint's own vertices, so 3 pieces add two new pairs.
            if (i < pieces) {
                float t = static_cast<float>(i) / static_cast<float>(pieces);
                const SDL_Vertex &fromA = mesh.VertexAt(_startA[k]), &toA = mesh.VertexAt(a);
                const SDL_Vertex &fromB = mesh.VertexAt(_startB[k]), &toB = mesh.VertexAt(b);
                Vec2 pa = Vec2::Lerp(mesh.PositionAt(_startA[k]), mesh.PositionAt(a), t);
                Vec2 pb = Vec2::Lerp(mesh.PositionAt(_startB[k]), mesh.PositionAt(b), t);
                // Both colours are worked out before AddVertex grows the mesh, so the vertex
                // references are not read afterwards.
                SDL_Color ca = Mix(fromA.color, toA.color, t), cb = Mix(fromB.color, toB.color, t);
                a = mesh.AddVertex(pa, ca);
                b = mesh.AddVertex(pb, cb);
                // The centre is worked back from the outline point, so that centre + dir * _half
                // lands on it again for Feather.
                _sideA.push_back({a, pa - nrm * _half, nrm});
                _sideB.push_back({b, pb + nrm * _half, -nrm});
            }
            mesh.AddTriangle(prevA, prevB, b);
            mesh.AddTriangle(prevA, b, a);
            prevA = a;
            prevB = b;
        }
    }
}

void Stroker::AddDot(Mesh& mesh, SDL_Color c) {
    Vec2 p = _points.front();
    int hub = mesh.AddVertex(p, c);
    int segs = ArcSegments(_half + 0.5f * _feather, 2 * Pi);
    _loop.clear();
    for (int i = 0; i < segs; ++i) {
        float t = 2 * Pi * static_cast<float>(i) / static_cast<float>(segs);
        Emit(mesh, p, {std::cos(t), std::sin(t)}, c, &_loop);
    }
    for (size_t i = 0; i < _loop.size(); ++i)
        mesh.AddTriangle(hub, _loop[i].vertex, _loop[(i + 1) % _loop.size()].vertex);
    // Stroke returns right after the dot, so the rim has to be added here.
    if (_feather > 0) Feather(mesh, _loop);
}

void Stroker::Feather(Mesh& mesh, const std::vector<Edge>& loop, const Paint* backdrop) {
    size_t n = loop.size();
    if (n < 2) return;
    mesh.SetBlend(backdrop ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The rim vertices are added in loop order, so the partner of loop[i] is ring + i.
    int ring = mesh.VertexCount();
    for (const Edge& e : loop) {
        Vec2 p = e.center + e.dir * (_half + _feather);
        // Keeping the colour and dropping only the alpha fades the line without a dark fringe.
        // With a backdrop the rim takes the paint's colour at that point, fully opaque.
        mesh.AddVertex(p, backdrop ? WithAlpha(backdrop->At(p), 255) : WithAlpha(mesh.VertexAt(e.vertex).color, 0));
    }
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        int oi = ring + static_cast<int>(i), oj = ring + static_cast<int>(j);
        mesh.AddTriangle(loop[i].vertex, loop[j].vertex, oj);
        mesh.AddTriangle(loop[i].vertex, oj, oi);
    }
}

}  // namespace render
