#pragma once
// An axis-aligned rectangle by its minimum corner and size: bottom-left in world units (y up),
// top-left in pixels (y down).

#include <algorithm>

#include "platform/engine/math.h"

namespace render {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float MaxX() const { return x + width; }
    constexpr float MaxY() const { return y + height; }
    constexpr engine::Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.MaxX() && o.x <= MaxX() && y <= o.MaxY() && o.y <= MaxY();
    }
    constexpr Rect Expanded(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    static constexpr Rect FromCorners(engine::Vec2 a, engine::Vec2 b) {
        float minX = std::min(a.x, b.x), minY = std::min(a.y, b.y);
        return {minX, minY, std::max(a.x, b.x) - minX, std::max(a.y, b.y) - minY};
    }
};

}  // namespace render
