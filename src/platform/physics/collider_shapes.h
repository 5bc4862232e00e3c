#pragma once
// Private: turns collider outlines (already in body space) into Box2D shapes, checking them first
// so Box2D's own asserts never see degenerate input.

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/engine/transform.h"
#include "platform/physics/convex_decomposition.h"

namespace physics {

using ShapeList = std::vector<std::unique_ptr<b2Shape>>;

// Points of one outline mapped through `m`.
Polygon2D Map(const engine::Affine2& m, const Polygon2D& local);
// Scale of `m` along its axes (lengths of its columns).
engine::Vec2 AxisScale(const engine::Affine2& m);

// Any simple outline, convex or not, either winding; split into convex pieces of at most
// b2_maxPolygonVertices corners. `edgeRadius` rounds the corners. False when nothing was usable.
bool AddPolygon(const Polygon2D& outline, float edgeRadius, ShapeList& out);
bool AddCircle(engine::Vec2 center, float radius, ShapeList& out);
// Two-sided segments, or one smooth one-sided chain (solid on the right of the point order).
bool AddEdges(const Polygon2D& points, float edgeRadius, bool chain, ShapeList& out);

}  // namespace physics
