#pragma once
// The physics debug view drawn into a DrawList: see-through fills with solid edges, segments and
// points, all on the debug layer above the scene. Line widths are in pixels, whatever the zoom.

#include "platform/physics/debug_draw.h"
#include "platform/render/draw_list.h"

namespace render {

class DebugDrawAdapter : public physics::DebugDraw {
public:
    // `pixelsPerUnit` turns the pixel widths into the world units the list takes.
    DebugDrawAdapter(DrawList& list, float pixelsPerUnit, DrawKey key);

    void DrawPolygon(std::span<const engine::Vec2> points, engine::Color color, bool filled) override;
    void DrawCircle(engine::Vec2 center, float radius, engine::Color color, bool filled) override;
    void DrawSegment(engine::Vec2 a, engine::Vec2 b, engine::Color color) override;
    void DrawPoint(engine::Vec2 p, float size, engine::Color color) override;

private:
    ShapeStyle Style(engine::Color color, bool filled) const;

    DrawList& _list;
    float _unitsPerPixel;
    DrawKey _key;
};

}  // namespace render
