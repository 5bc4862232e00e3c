/*
 * Turns one recorded draw command into triangles measured in pixels. Build refills the scratch
 * outline _loop for the command's kind, then passes it to StrokeLoop for polylines and arcs or to
 * FillAndOutline for the other untextured kinds. Both read _loop rather than take it as a
 * parameter, so they must run after Build has filled it. Each measures the loop, drops it when it
 * lies outside the view, and otherwise lets the filler or the stroker add to the mesh.
 */
#include "platform/render/shape_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math.h"
#include "platform/render/paint.h"
#include "platform/render/shape_path.h"

namespace render {
namespace {
using engine::Vec2;

// Bounds of a point list; NaN points make it empty, so such shapes are never drawn.
bool Bounds(const std::vector<Vec2>& points, Rect& out) {
    if (points.empty()) return false;
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (Vec2 p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    // A single infinite coordinate is enough to make this sum infinite or NaN, so one test covers
    // all four limits.
    return std::isfinite(minX + minY + maxX + maxY);
}

float Radians(float degrees) {
    return degrees * engine::Deg2Rad;
}
}  // namespace

void ShapeBuilder::Build(const DrawCommand& c, std::span<const Vec2> points, const ScreenTransform& xf,
                         const Rect& view, bool antialias, Mesh& mesh) {
    // Points go through xf.Apply, but radii and widths are plain lengths and need only this
    // factor.
    const float scale = xf.LengthScale();
    const float* f = c.f;
    _loop.clear();
    switch (c.kind) {
        case ShapeKind::Polygon:
        case ShapeKind::Polyline:
            for (Vec2 p : points) _loop.push_back(xf.Apply(p));
            break;
        case ShapeKind::Rectangle:
        // f holds x, y, width, height and, for a rounded one, the corner radius.
        case ShapeKind::RoundedRect: {
            Rect r = Rect::FromCorners(xf.Apply({f[0], f[1]}), xf.Apply({f[0] + f[2], f[1] + f[3]}));
            AppendRoundedRect(_loop, r, c.kind == ShapeKind::RoundedRect ? f[4] * scale : 0.0f);
            break;
        }
        case ShapeKind::Ellipse: {
            Vec2 center = xf.Apply({f[0], f[1]});
            float rx = f[2] * scale, ry = f[3] * scale;
            // Written as a negated test so that NaN radii are rejected along with zero and
            // negative ones.
            if (!(rx > 0 && ry > 0)) return;
            // Tested before any point is computed, because a large ellipse takes many. The margin
            // is the full outline width, wider than the half that FillAndOutline allows.
            if (!Rect{center.x - rx, center.y - ry, 2 * rx, 2 * ry}.Overlaps(
                    view.Expanded(c.style.outlineWidth * scale + 1)))
                return;
            AppendEllipseArc(_loop, center, rx, ry, 0, 2 * Pi, false);
            break;
        }
        case ShapeKind::Pie:
        case ShapeKind::Arc: {
            Vec2 center = xf.Apply({f[0], f[1]});
            float r = f[2] * scale;
            // f[3] and f[4] are the start and end in degrees. The sweep may be negative and is cut
            // to one turn: 0 to 450 degrees draws 360.
            float sweep = std::clamp(Radians(f[4] - f[3]), -2 * Pi, 2 * Pi);
            if (!(r > 0) || sweep == 0) return;
            // A partial pie starts at its centre, which gives it two straight sides. A full one
            // leaves out both the centre and the repeated end point, so it is a plain circle with
            // no cut running to the middle.
            bool fullPie = c.kind == ShapeKind::Pie && std::fabs(sweep) >= 2 * Pi;
            if (c.kind == ShapeKind::Pie && !fullPie) _loop.push_back(center);
            // Start and sweep both take the sign. With -1, an arc from 30 to 90 degrees starts at
            // -30 and sweeps -60; changing only one of them would draw a different part of the
            // circle.
            float sign = xf.AngleSign();
            AppendEllipseArc(_loop, center, r, r, sign * Radians(f[3]), sign * sweep, !fullPie);
            break;
        }
        case ShapeKind::Capsule: {
            float r = f[4] * scale;
            if (!(r > 0)) return;
            AppendCapsule(_loop, xf.Apply({f[0], f[1]}), xf.Apply({f[2], f[3]}), r);
            break;
        }
        case ShapeKind::Text:
        case ShapeKind::Image:
            return;  // textured: the draw list hands those to the renderer itself
    }
    // These two kinds are lines styled by c.line; the rest are areas styled by c.style.
    if (c.kind == ShapeKind::Polyline || c.kind == ShapeKind::Arc)
        StrokeLoop(c.line, scale, view, antialias, mesh);
    else
        FillAndOutline(c.style, scale, view, antialias, mesh);
}

void ShapeBuilder::FillAndOutline(const ShapeStyle& style, float scale, const Rect& view, bool antialias, Mesh& mesh) {
    Rect bounds;
    if (!Bounds(_loop, bounds)) return;
    float outline = style.HasOutline() ? style.outlineWidth * scale : 0.0f;
    // The outline is centred on the edge, so half of it lies outside the bounds, and one more
    // pixel leaves room for the feather. A 6 pixel outline gives a margin of 4.
    if (!bounds.Overlaps(view.Expanded(0.5f * outline + 1))) return;
    bool smooth = antialias && style.antialias;
    // Under an outline the fill's edge is hidden, so only the outline gets the feather.
    Paint paint(style.fill, bounds);
    // The fill goes into the mesh before the outline, which has to cover the fill's unfeathered
    // edge.
    if (style.fill.IsVisible()) _filler.Fill(mesh, _loop, paint, smooth && outline <= 0, view);
    if (outline <= 0) return;
    Stroker::Params params;
    // Set only for a visible, opaque fill. It points to the local paint, so it must not be used
    // after this call returns.
    if (style.fill.IsVisible() && paint.IsOpaque()) params.innerBackdrop = &paint;
    params.width = outline;
    params.start = params.end = ToSdlColor(style.outline);
    params.joint = LineJoint::Miter;
    params.closed = true;
    params.antialias = smooth;
    _stroker.Stroke(mesh, _loop, params);
}

void ShapeBuilder::StrokeLoop(const LineStyle& line, float scale, const Rect& view, bool antialias, Mesh& mesh) {
    Rect bounds;
    if (!Bounds(_loop, bounds)) return;
    float width = line.width * scale;
    if (!bounds.Overlaps(view.Expanded(0.5f * width + 1))) return;
    Stroker::Params params;
    params.width = width;
    params.start = ToSdlColor(line.startColor);
    params.end = ToSdlColor(line.endColor);
    params.joint = line.joint;
    params.cap = line.cap;
    params.closed = line.closed;
    // Either flag can turn the feather off; neither can force it on.
    params.antialias = antialias && line.antialias;
    _stroker.Stroke(mesh, _loop, params);
}

}  // namespace render
