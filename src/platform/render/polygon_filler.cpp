#include "platform/render/polygon_filler.h"

#include <algorithm>
#include <cmath>

#include "platform/render/shape_path.h"

namespace render {
namespace {
using engine::Vec2;

constexpr float MiterLimit = 4.0f;  // sharper corners get a shorter feather rather than a long spike
// Convex shapes smaller than this (square pixels) stay one strip: their triangles are already
// compact, and a rectangle call would cost more than it saves.
constexpr float MinBandedArea = 2500.0f;

// A zigzag outline adds a point per level per edge; past this, ear clipping is the cheaper cut.
size_t MaxBandPoints(size_t points) {
    return std::max<size_t>(4096, 16 * points);
}

Vec2 Perp(Vec2 v) {
    return {-v.y, v.x};
}

bool IsConvex(const std::vector<Vec2>& p, float winding) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 e0 = p[i] - p[(i + n - 1) % n], e1 = p[(i + 1) % n] - p[i];
        if (Vec2::Cross(e0, e1) * winding < -1e-3f * e0.Length() * e1.Length()) return false;
    }
    return true;
}
}  // namespace

// Drops repeated points and cuts long diagonal edges; false when nothing fillable is left.
bool PolygonFiller::CollectPoints(std::span<const Vec2> loop) {
    _inner.clear();
    for (Vec2 p : loop) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        if (_inner.empty() || (p - _inner.back()).SqrLength() > 1e-4f) _inner.push_back(p);
    }
    while (_inner.size() > 1 && (_inner.front() - _inner.back()).SqrLength() <= 1e-4f) _inner.pop_back();
    if (_inner.size() < 3) return false;
    _points.clear();
    _corners.clear();
    for (size_t i = 0; i < _inner.size(); ++i) {
        Vec2 a = _inner[i], b = _inner[(i + 1) % _inner.size()];
        int pieces = DiagonalPieces(b - a, 1.0f);
        _corners.push_back(static_cast<int>(_points.size()));
        for (int k = 0; k < pieces; ++k) _points.push_back(Vec2::Lerp(a, b, static_cast<float>(k) / pieces));
    }
    return true;
}

// Outward offset directions per vertex, scaled like a miter so the ring keeps an even width.
void PolygonFiller::ComputeEdgeNormals(float winding) {
    size_t n = _points.size();
    _normals.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = _points[(i + n - 1) % n], cur = _points[i], next = _points[(i + 1) % n];
        Vec2 n0 = Perp((cur - prev).Normalized()) * -winding;
        Vec2 n1 = Perp((next - cur).Normalized()) * -winding;
        float denom = 1.0f + Vec2::Dot(n0, n1);
        Vec2 m = denom > 1e-3f ? (n0 + n1) / denom : n0;
        float len = m.Length();
        if (len > MiterLimit) m = m * (MiterLimit / len);
        _normals[i] = m;
    }
}

// A convex loop (indices into `p`, in order) cut between its two chains from the top point down to
// the bottom one: each triangle spans one step in y, so its bounding box stays close to its area
// (a fan's slivers do not).
void PolygonFiller::AddStrip(Mesh& mesh, int base, const std::vector<Vec2>& p, std::span<const int> loop) const {
    int n = static_cast<int>(loop.size()), top = 0, bottom = 0;
    auto y = [&](int i) { return p[static_cast<size_t>(loop[static_cast<size_t>(i)])].y; };
    for (int i = 1; i < n; ++i) {
        if (y(i) < y(top)) top = i;
        if (y(i) > y(bottom)) bottom = i;
    }
    auto vertex = [&](int i) { return base + loop[static_cast<size_t>(i)]; };
    int left = top, right = top;
    while (left != bottom || right != bottom) {
        int nextLeft = (left + 1) % n, nextRight = (right + n - 1) % n;
        bool stepLeft = right == bottom || (left != bottom && y(nextLeft) <= y(nextRight));
        int next = stepLeft ? nextLeft : nextRight;
        if (left != right && next != (stepLeft ? right : left))
            mesh.AddTriangle(vertex(left), vertex(right), vertex(next));
        (stepLeft ? left : right) = next;
    }
}

// Ear clipping grows with the square of the points, so it cuts only the loop's own corners; each
// ear is then strip-cut together with the points that split its edges, so fill and feather share
// every vertex (the rasterizer would open hairline cracks at vertices that only one of them has).
void PolygonFiller::AddConcave(Mesh& mesh, int base, const std::vector<Vec2>& p) {
    const int corners = static_cast<int>(_corners.size()), count = static_cast<int>(p.size());
    _cornerPoints.clear();
    for (int corner : _corners) _cornerPoints.push_back(p[static_cast<size_t>(corner)]);
    _triangles.clear();
    _clipper.Triangulate(_cornerPoints, _triangles);
    auto at = [&](int corner) { return _corners[static_cast<size_t>(corner)]; };
    for (size_t t = 0; t + 2 < _triangles.size(); t += 3) {
        _ear.clear();
        for (int e = 0; e < 3; ++e) {
            int u = _triangles[t + static_cast<size_t>(e)], v = _triangles[t + static_cast<size_t>((e + 1) % 3)];
            _ear.push_back(at(u));
            if (v == (u + 1) % corners) {  // a loop edge walked forwards: its split points follow u
                for (int i = at(u) + 1; i != (v == 0 ? count : at(v)); ++i) _ear.push_back(i);
            } else if (u == (v + 1) % corners) {  // walked backwards
                for (int i = (u == 0 ? count : at(u)) - 1; i > at(v); --i) _ear.push_back(i);
            }
        }
        AddStrip(mesh, base, p, _ear);
    }
}

void PolygonFiller::Fill(Mesh& mesh, std::span<const Vec2> loop, const Paint& paint, bool antialias, const Rect& clip) {
    if (!CollectPoints(loop)) return;
    float twiceArea = 0;
    for (size_t i = 0, j = _points.size() - 1; i < _points.size(); j = i++)
        twiceArea += Vec2::Cross(_points[j], _points[i]);
    if (std::fabs(twiceArea) < 1e-4f) return;
    float winding = twiceArea > 0 ? 1.0f : -1.0f;

    const std::vector<Vec2>* fillPoints = &_points;
    const std::vector<Vec2>* ringPoints = &_outer;
    _outer.clear();
    if (antialias) {
        ComputeEdgeNormals(winding);
        _inner.resize(_points.size());
        _outer.resize(_points.size());
        for (size_t i = 0; i < _points.size(); ++i) {
            _inner[i] = _points[i] - _normals[i] * 0.5f;
            _outer[i] = _points[i] + _normals[i] * 0.5f;
        }
        fillPoints = &_inner;
    }

    const bool convex = IsConvex(_points, winding);
    bool banded = !convex || std::fabs(twiceArea) > 2 * MinBandedArea;
    if (banded && _bands.SplitAtLevels(*fillPoints, _outer, MaxBandPoints(_points.size()))) {
        // The ring takes the points the bands add too, so fill and feather share every vertex.
        fillPoints = &_bands.Split();
        ringPoints = &_bands.SplitCompanion();
    } else {
        banded = false;
    }

    mesh.SetBlend(paint.IsOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int base = mesh.VertexCount();
    for (Vec2 p : *fillPoints) mesh.AddVertex(p, paint.At(p));
    int n = static_cast<int>(fillPoints->size());
    if (banded) {
        _bands.Fill(mesh, base, paint, clip);
    } else if (convex) {
        _ear.resize(_points.size());
        for (size_t i = 0; i < _ear.size(); ++i) _ear[i] = static_cast<int>(i);
        AddStrip(mesh, base, *fillPoints, _ear);
    } else {
        AddConcave(mesh, base, *fillPoints);
    }

    if (!antialias) return;
    mesh.SetBlend(SDL_BLENDMODE_BLEND);
    int ring = mesh.VertexCount();
    for (int i = 0; i < n; ++i)
        mesh.AddVertex((*ringPoints)[static_cast<size_t>(i)], WithAlpha(mesh.VertexAt(base + i).color, 0));
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        mesh.AddTriangle(base + i, base + j, ring + j);
        mesh.AddTriangle(base + i, ring + j, ring + i);
    }
}

}  // namespace render
