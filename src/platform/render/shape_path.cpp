/*
 * Produces the points of arcs, rounded rectangles and capsules, and decides how finely curves and
 * long diagonals are cut. The Append functions add to the caller's vector without clearing it, so
 * several arcs can form one outline. AppendEllipseArc does the sampling for the other two and gets
 * its step count from ArcSegments.
 */
#include "platform/render/shape_path.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {
constexpr float Tolerance = 0.4f;  // pixels between a chord and its arc: invisible under the feather
// Caps the cost of huge arcs; for a full circle it takes over at a radius of roughly 85,000
// pixels, beyond which chords stray further than Tolerance.
constexpr int MaxSegments = 1024;
}  // namespace

int ArcSegments(float radius, float sweep) {
    sweep = std::fabs(sweep);
    // A chord spanning angle s strays r * (1 - cos(s / 2)) from its arc, solved here for s. Radius
    // 100 gives about 0.179, so a full turn takes 36 segments. Tiny radii skip the formula because
    // acos would get a value below -1.
    float step = radius > Tolerance ? 2.0f * std::acos(1.0f - Tolerance / radius) : Pi / 2;
    int byError = static_cast<int>(std::ceil(sweep / step));
    int floor = static_cast<int>(std::ceil(sweep / (Pi / 4)));  // at least 8 to a full turn
    return std::clamp(std::max(byError, floor), 1, MaxSegments);
}

int DiagonalPieces(engine::Vec2 extent, float thickness) {
    constexpr float BoxBudget = 400.0f;  // square pixels per piece's box beyond its own band
    float box = std::fabs(extent.x) * std::fabs(extent.y);
    // An extent of 300 by 100 at thickness 10 gives sqrt(30000 / 500), about 7.7, so 8 pieces. A
    // horizontal or vertical edge has an empty box and stays at 1.
    int pieces = static_cast<int>(std::lround(std::sqrt(box / (thickness * thickness + BoxBudget))));
    return std::clamp(pieces, 1, 64);
}

void AppendEllipseArc(std::vector<engine::Vec2>& out, engine::Vec2 center, float rx, float ry, float start, float sweep,
                      bool includeEnd) {
    int segments = ArcSegments(std::max(rx, ry), sweep);
    int last = includeEnd ? segments : segments - 1;
    for (int i = 0; i <= last; ++i) {
        float a = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({center.x + rx * std::cos(a), center.y + ry * std::sin(a)});
    }
}

void AppendRoundedRect(std::vector<engine::Vec2>& out, const Rect& r, float radius) {
    radius = std::min({radius, r.width * 0.5f, r.height * 0.5f});
    if (!(radius > 0)) {
        out.insert(out.end(), {{r.x, r.y}, {r.MaxX(), r.y}, {r.MaxX(), r.MaxY()}, {r.x, r.MaxY()}});
        return;
    }
    // Corners clockwise on screen from the top-right; y runs down, so -90 degrees points up.
    const engine::Vec2 centers[4] = {{r.MaxX() - radius, r.y + radius},
                                     {r.MaxX() - radius, r.MaxY() - radius},
                                     {r.x + radius, r.MaxY() - radius},
                                     {r.x + radius, r.y + radius}};
    for (int i = 0; i < 4; ++i)
        AppendEllipseArc(out, centers[i], radius, radius, -Pi / 2 + static_cast<float>(i) * Pi / 2, Pi / 2, true);
}

void AppendCapsule(std::vector<engine::Vec2>& out, engine::Vec2 a, engine::Vec2 b, float radius) {
    engine::Vec2 d = b - a;
    if (d.SqrLength() < 1e-8f) {
        AppendEllipseArc(out, a, radius, radius, 0, 2 * Pi, false);
        return;
    }
    // Each cap is a half turn centred on the direction pointing away from the other end. The
    // straight sides need no points of their own: they join the end of one cap to the start of the
    // next.
    float base = std::atan2(d.y, d.x);
    AppendEllipseArc(out, b, radius, radius, base - Pi / 2, Pi, true);
    AppendEllipseArc(out, a, radius, radius, base + Pi / 2, Pi, true);
}

}  // namespace render
