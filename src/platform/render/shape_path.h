#pragma once
// Outlines of curved shapes as point loops in pixels. Curves are cut finely enough that no chord
// strays more than 0.4 pixel from the true curve, so big circles stay round and small ones cheap.

#include <vector>

#include "platform/engine/math.h"
#include "platform/render/rect.h"

namespace render {

inline constexpr float Pi = 3.14159265358979f;

// Segments for an arc of `sweep` radians at `radius` pixels.
int ArcSegments(float radius, float sweep);

// Pieces to cut a diagonal edge or band of `thickness` pixels into. SDL's software rasterizer walks
// every pixel of a triangle's bounding box, so a long diagonal sliver costs its whole box; pieces
// keep each box near a few hundred pixels, which is about what one more triangle costs.
int DiagonalPieces(engine::Vec2 extent, float thickness);

// Appends points of an axis-aligned elliptical arc; angles in radians, in pixel space (y down).
// `includeEnd` adds the last point too (open arcs); full loops leave it out.
void AppendEllipseArc(std::vector<engine::Vec2>& out, engine::Vec2 center, float rx, float ry, float start, float sweep,
                      bool includeEnd);
void AppendRoundedRect(std::vector<engine::Vec2>& out, const Rect& r, float radius);
// A stadium around the segment a-b; a == b gives a circle.
void AppendCapsule(std::vector<engine::Vec2>& out, engine::Vec2 a, engine::Vec2 b, float radius);

}  // namespace render
