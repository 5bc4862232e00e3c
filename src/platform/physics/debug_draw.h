#pragma once
// What the physics world's debug view draws through; the renderer implements it (toggled by a
// key). Points are in world units; polygons arrive counter-clockwise.

#include <span>

#include "platform/engine/math.h"

namespace physics {

class DebugDraw {
public:
    virtual ~DebugDraw() = default;
    virtual void DrawPolygon(std::span<const engine::Vec2> points, engine::Color color, bool filled) = 0;
    virtual void DrawCircle(engine::Vec2 center, float radius, engine::Color color, bool filled) = 0;
    virtual void DrawSegment(engine::Vec2 a, engine::Vec2 b, engine::Color color) = 0;
    virtual void DrawPoint(engine::Vec2 p, float size, engine::Color color) = 0;
};

}  // namespace physics
