#pragma once
// Splits a simple polygon (convex or not, either winding) into convex counter-clockwise pieces of
// at most `maxVertices` corners, the form Box2D's polygon shapes accept. Points closer than
// `weld` merge; a degenerate or self-crossing outline yields no pieces.

#include <vector>

#include "platform/engine/math.h"

namespace physics {

using Polygon2D = std::vector<engine::Vec2>;

std::vector<Polygon2D> DecomposeConvex(const Polygon2D& outline, int maxVertices, float weld);

// Signed area: positive for counter-clockwise outlines.
float SignedArea(const Polygon2D& polygon);
bool IsConvex(const Polygon2D& ccwPolygon);

}  // namespace physics
