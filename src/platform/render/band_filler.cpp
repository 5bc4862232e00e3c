#include "platform/render/band_filler.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {
using engine::Vec2;

// Narrower middles are left to the triangles: a rectangle call has its own cost.
constexpr int MinRectWidth = 4;

// What SDL's software renderer does to a vertex coordinate (it truncates, it does not round);
// clamped so that far-off shapes cannot overflow.
int Snap(float v) {
    return static_cast<int>(std::clamp(v, -1e6f, 1e6f));
}
}  // namespace

bool BandFiller::SplitAtLevels(const std::vector<Vec2>& loop, const std::vector<Vec2>& companion, size_t maxPoints) {
    _levels.clear();
    for (Vec2 p : loop) _levels.push_back(p.y);
    std::sort(_levels.begin(), _levels.end());
    _levels.erase(std::unique(_levels.begin(), _levels.end()), _levels.end());

    const bool paired = !companion.empty();
    const size_t n = loop.size();
    _split.clear();
    _splitCompanion.clear();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const Vec2 a = loop[i], b = loop[j];
        _split.push_back(a);
        if (paired) _splitCompanion.push_back(companion[i]);
        if (a.y == b.y) continue;
        // The levels strictly between a and b, walked from a towards b.
        auto low = std::upper_bound(_levels.begin(), _levels.end(), std::min(a.y, b.y));
        auto high = std::lower_bound(_levels.begin(), _levels.end(), std::max(a.y, b.y));
        if (_split.size() + static_cast<size_t>(high - low) > maxPoints) return false;
        const float inverse = 1.0f / (b.y - a.y);
        auto add = [&](float level) {
            const float t = (level - a.y) * inverse;
            // Exactly the level, so the edges meet the slab boundaries without rounding.
            _split.push_back({a.x + (b.x - a.x) * t, level});
            if (paired) _splitCompanion.push_back(Vec2::Lerp(companion[i], companion[j], t));
        };
        if (a.y < b.y)
            for (auto it = low; it != high; ++it) add(*it);
        else
            for (auto it = high; it != low;) add(*--it);
    }
    return true;
}

void BandFiller::Fill(Mesh& mesh, int base, const Paint& paint, const Rect& clip) {
    const int n = static_cast<int>(_split.size());
    _edges.clear();
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const Vec2 a = _split[static_cast<size_t>(i)], b = _split[static_cast<size_t>(j)];
        if (a.y == b.y) continue;
        const int top = a.y < b.y ? i : j, bottom = a.y < b.y ? j : i;
        const float topY = std::min(a.y, b.y);
        const int slab = static_cast<int>(std::lower_bound(_levels.begin(), _levels.end(), topY) - _levels.begin());
        _edges.push_back({slab, a.x + b.x, top, bottom});
    }
    std::sort(_edges.begin(), _edges.end(),
              [](const Edge& p, const Edge& q) { return p.slab != q.slab ? p.slab < q.slab : p.midX < q.midX; });
    // Every slab is crossed an even number of times by a closed loop: inside lies between pairs.
    for (size_t e = 0; e + 1 < _edges.size(); e += 2) {
        if (_edges[e].slab != _edges[e + 1].slab) {
            --e;  // a self-crossing outline: resynchronise on the next slab rather than pair across
            continue;
        }
        Trapezoid(mesh, base, _edges[e], _edges[e + 1], paint, clip);
    }
}

void BandFiller::Trapezoid(Mesh& mesh, int base, const Edge& left, const Edge& right, const Paint& paint,
                           const Rect& clip) {
    const Vec2 lt = _split[static_cast<size_t>(left.top)], lb = _split[static_cast<size_t>(left.bottom)];
    const Vec2 rt = _split[static_cast<size_t>(right.top)], rb = _split[static_cast<size_t>(right.bottom)];
    const int vlt = base + left.top, vlb = base + left.bottom, vrt = base + right.top, vrb = base + right.bottom;
    const float xm0 = std::max(lt.x, lb.x), xm1 = std::min(rt.x, rb.x);
    const int c0 = std::max(Snap(xm0), Snap(clip.x)), c1 = std::min(Snap(xm1), Snap(clip.MaxX()));
    const int r0 = std::max(Snap(lt.y), Snap(clip.y)), r1 = std::min(Snap(lb.y), Snap(clip.MaxY()));
    // A slab within one pixel row is empty once SDL snaps it, yet SDL would still paint the row:
    // under a see-through fill that row would blend twice.
    if (Snap(lt.y) == Snap(lb.y)) return;
    const bool rectangle = paint.EvenAlongRows() && c1 - c0 >= MinRectWidth && r1 > r0;
    if (!rectangle) {
        if (lt != rt) mesh.AddTriangle(vlt, vrt, vrb);
        if (lb != rb) mesh.AddTriangle(vlt, vrb, vlb);
        return;
    }
    // The sides: what lies between each slanted edge and the vertical through its inner end.
    if (lt.x != lb.x) {
        const Vec2 m = lb.x > lt.x ? Vec2{xm0, lt.y} : Vec2{xm0, lb.y};
        mesh.AddTriangle(vlt, mesh.AddVertex(m, paint.At(m)), vlb);
    }
    if (rt.x != rb.x) {
        const Vec2 m = rb.x < rt.x ? Vec2{xm1, rt.y} : Vec2{xm1, rb.y};
        mesh.AddTriangle(vrt, vrb, mesh.AddVertex(m, paint.At(m)));
    }
    // Beyond the clip the side triangles alone are off the target, so the middle may stop there.
    Rows(mesh, c0, c1, r0, r1, 0.5f * (xm0 + xm1), paint);
}

// Rows of one colour go out together, as one rectangle; a vertical gradient has few distinct rows.
void BandFiller::Rows(Mesh& mesh, int x0, int x1, int y0, int y1, float sampleX, const Paint& paint) {
    auto colourAt = [&](int row) { return paint.At({sampleX, static_cast<float>(row) + 0.5f}); };
    auto same = [](SDL_Color p, SDL_Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; };
    const float left = static_cast<float>(x0), right = static_cast<float>(x1);
    int from = y0;
    SDL_Color colour = colourAt(y0);
    for (int row = y0 + 1; row <= y1; ++row) {
        SDL_Color next = row < y1 ? colourAt(row) : colour;
        if (row < y1 && same(next, colour)) continue;
        const float top = static_cast<float>(from), bottom = static_cast<float>(row);
        int tl = mesh.AddVertex({left, top}, colour), tr = mesh.AddVertex({right, top}, colour);
        int br = mesh.AddVertex({right, bottom}, colour), bl = mesh.AddVertex({left, bottom}, colour);
        mesh.AddTriangle(tl, tr, br);
        mesh.AddTriangle(tl, br, bl);
        from = row;
        colour = next;
    }
}

}  // namespace render
