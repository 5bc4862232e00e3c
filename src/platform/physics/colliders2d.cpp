// The shapes of the concrete colliders.
#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collider_shapes.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/polygon_collider2d.h"

namespace physics {

using engine::Vec2;

// Turns each collider's fields into Box2D shapes in the body's space. When a collider attaches to
// its body, BuildShapes maps its points, offset included, through `toBody` and appends the
// resulting polygons, circles or edges to `out`. The setters store their value as given and call
// Rebuild, which runs BuildShapes again for an enabled collider without ending its contacts;
// otherwise the new value waits for the next OnEnable.
void BoxCollider2D::BuildShapes(const engine::Affine2& toBody, ShapeList& out) const {
    Vec2 h = _size * 0.5f, o = Offset();
    Polygon2D corners{{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    // The edge radius is passed on unscaled, while the corners take the full matrix.
    AddPolygon(Map(toBody, corners), _edgeRadius, out);
}

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    Rebuild();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    _edgeRadius = radius;
    Rebuild();
}

void CircleCollider2D::BuildShapes(const engine::Affine2& toBody, ShapeList& out) const {
    Vec2 s = AxisScale(toBody);
    // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 under scale (2, 3)
    // gives 1.5.
    AddCircle(toBody.Apply(Offset()), _radius * std::max(s.x, s.y), out);
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    Rebuild();
}

void CapsuleCollider2D::BuildShapes(const engine::Affine2& toBody, ShapeList& out) const {
    bool vertical = _direction != CapsuleDirection2D::Horizontal;
    Vec2 s = AxisScale(toBody);
    // Sizes are made positive and scaled here, so the radius and half length below are already in
    // body units.
    float width = std::fabs(_size.x) * s.x, height = std::fabs(_size.y) * s.y;
    float radius = (vertical ? width : height) * 0.5f;
    // Half the distance between the end centres: size (0.5, 1), vertical and unscaled, gives
    // radius 0.25 and half 0.25.
    float half = (vertical ? height : width) * 0.5f - radius;
    Vec2 center = toBody.Apply(Offset());
    // Without a usable straight part the rectangle would be degenerate; vertical (2, 1) gives half
    // -0.5 and becomes a circle of radius 1.
    if (half <= b2_linearSlop) {
        AddCircle(center, std::max(width, height) * 0.5f, out);
        return;
    }
    // Normalized because the lengths already carry the scale, which would otherwise count twice.
    Vec2 axis = toBody.ApplyVector(vertical ? Vec2{0, 1} : Vec2{1, 0}).Normalized();
    Vec2 side{-axis.y, axis.x};
    AddPolygon({center - axis * half - side * radius, center - axis * half + side * radius,
                center + axis * half + side * radius, center + axis * half - side * radius},
               0, out);
    AddCircle(center - axis * half, radius, out);
    AddCircle(center + axis * half, radius, out);
}

void CapsuleCollider2D::SetSize(Vec2 size) {
    _size = size;
    Rebuild();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    _direction = direction;
    Rebuild();
}

void PolygonCollider2D::BuildShapes(const engine::Affine2& toBody, ShapeList& out) const {
    auto add = [&](const std::vector<Vec2>& path, size_t index) {
        if (path.empty()) return;
        Polygon2D local;
        for (Vec2 p : path) local.push_back(p + Offset());
        // Mapping through a mirror flips the winding; the decomposition takes either.
        if (!AddPolygon(Map(toBody, local), 0, out))
            engine::Log::Error("PHYSICS: " + Describe() + ": path " + std::to_string(index) +
                               " is degenerate or crosses itself");
    };
    // Paths are added independently, so a bad one is logged and the rest still build; in the log,
    // 0 means `_points` and `_paths[i]` is i + 1.
    add(_points, 0);
    for (size_t i = 0; i < _paths.size(); ++i) add(_paths[i], i + 1);
}

// Attach asks this when no shape came out, to keep an unset polygon from logging an error.
bool PolygonCollider2D::IsEmpty() const {
    return _points.empty() && std::all_of(_paths.begin(), _paths.end(), [](auto& p) { return p.empty(); });
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    Rebuild();
}

void PolygonCollider2D::SetPaths(std::vector<std::vector<Vec2>> paths) {
    _paths = std::move(paths);
    Rebuild();
}

void EdgeCollider2D::BuildShapes(const engine::Affine2& toBody, ShapeList& out) const {
    Polygon2D local;
    for (Vec2 p : _points) local.push_back(p + Offset());
    Polygon2D mapped = Map(toBody, local);
    // A mirror would move a chain's solid side to the other side.
    if (_chain && Determinant(toBody) < 0) std::reverse(mapped.begin(), mapped.end());
    AddEdges(mapped, _edgeRadius, _chain, out);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    Rebuild();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    _edgeRadius = radius;
    Rebuild();
}

void EdgeCollider2D::SetChain(bool chain) {
    _chain = chain;
    Rebuild();
}

}  // namespace physics
