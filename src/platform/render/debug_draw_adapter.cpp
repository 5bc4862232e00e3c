/*
 * Turns physics debug primitives into draw list commands that share one key. Pixel widths are
 * multiplied by a units-per-pixel factor fixed at construction, so a change of zoom needs a new
 * adapter.
 */
#include "platform/render/debug_draw_adapter.h"

namespace render {
namespace {
constexpr float EdgePixels = 1.5f;
constexpr float FillAlpha = 0.25f;
}  // namespace

// A scale that is zero, negative or NaN falls back to one unit per pixel, which avoids a division
// by zero.
DebugDrawAdapter::DebugDrawAdapter(DrawList& list, float pixelsPerUnit, DrawKey key)
    : _list(list), _unitsPerPixel(pixelsPerUnit > 0 ? 1.0f / pixelsPerUnit : 1.0f), _key(key) {}

ShapeStyle DebugDrawAdapter::Style(engine::Color color, bool filled) const {
    // The fill scales the caller's own alpha, so 0.8 becomes 0.2, while the outline keeps 0.8.
    engine::Color fill = filled ? color.WithAlpha(color.a * FillAlpha) : engine::Color::Clear();
    return ShapeStyle(fill).WithOutline(color, EdgePixels * _unitsPerPixel);
}

void DebugDrawAdapter::DrawPolygon(std::span<const engine::Vec2> points, engine::Color color, bool filled) {
    _list.Polygon(points, Style(color, filled), _key);
}

void DebugDrawAdapter::DrawCircle(engine::Vec2 center, float radius, engine::Color color, bool filled) {
    _list.Circle(center, radius, Style(color, filled), _key);
}

void DebugDrawAdapter::DrawSegment(engine::Vec2 a, engine::Vec2 b, engine::Color color) {
    _list.Line(a, b, LineStyle::Solid(EdgePixels * _unitsPerPixel, color), _key);
}

void DebugDrawAdapter::DrawPoint(engine::Vec2 p, float size, engine::Color color) {
    // Box2D gives the point size in pixels.
    _list.Circle(p, 0.5f * size * _unitsPerPixel, ShapeStyle(color), _key);
}

}  // namespace render
