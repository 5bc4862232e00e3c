#pragma once
// Records local-space vector shapes into a DrawList through an affine map (an object's world
// transform, a bone's on top of it, or a UI canvas into pixels). Axis-aligned maps keep the list's
// exact rectangles and ellipses; rotated or mirrored ones become polygons, so mirroring is exact.
// Outline widths are given in the target space.

#include <span>
#include <vector>

#include "platform/engine/transform.h"
#include "platform/render/draw_list.h"

namespace render {

class ShapePainter {
public:
    explicit ShapePainter(DrawList& list) : _list(list) {}

    // A box (cornerRadius 0) or rounded rectangle around `center`, turned by `rotation` degrees.
    void Box(const engine::Affine2& m, engine::Vec2 center, engine::Vec2 size, float cornerRadius, float rotation,
             const ShapeStyle& style, DrawKey key);
    void Circle(const engine::Affine2& m, engine::Vec2 center, float radius, const ShapeStyle& style, DrawKey key);
    void Capsule(const engine::Affine2& m, engine::Vec2 a, engine::Vec2 b, float radius, const ShapeStyle& style,
                 DrawKey key);
    void Polygon(const engine::Affine2& m, std::span<const engine::Vec2> points, const ShapeStyle& style, DrawKey key);

    // How much the map stretches lengths on average (the square root of its area scale).
    static float LengthScale(const engine::Affine2& m);
    static bool IsAxisAligned(const engine::Affine2& m);

private:
    DrawList& _list;
    std::vector<engine::Vec2> _points;
};

}  // namespace render
