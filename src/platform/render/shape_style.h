#pragma once
// How a shape or a line is painted: solid or gradient fill, outline, width, joints, caps and
// whether its edge gets the anti-aliasing feather.

#include <cstdint>

#include "platform/engine/math.h"

namespace render {

enum class Gradient : uint8_t { None, Vertical, Horizontal };

// Gradients run across the shape's bounds as seen on screen: top to bottom, or left to right.
struct Fill {
    engine::Color from = engine::Color::White();  // the solid colour, or the top / left end
    engine::Color to = engine::Color::White();    // the bottom / right end
    Gradient gradient = Gradient::None;

    static constexpr Fill Solid(engine::Color c) { return {c, c, Gradient::None}; }
    static constexpr Fill Vertical(engine::Color top, engine::Color bottom) {
        return {top, bottom, Gradient::Vertical};
    }
    static constexpr Fill Horizontal(engine::Color left, engine::Color right) {
        return {left, right, Gradient::Horizontal};
    }
    constexpr bool IsVisible() const { return from.a > 0 || to.a > 0; }
};

struct ShapeStyle {
    Fill fill;
    engine::Color outline = engine::Color::Clear();
    float outlineWidth = 0;  // in the units of the shape's space, centred on its edge
    bool antialias = true;

    constexpr ShapeStyle() = default;
    constexpr ShapeStyle(engine::Color solid) : fill(Fill::Solid(solid)) {}  // NOLINT: a colour is a style
    constexpr ShapeStyle(Fill f) : fill(f) {}                                // NOLINT

    constexpr ShapeStyle WithOutline(engine::Color colour, float width) const {
        ShapeStyle s = *this;
        s.outline = colour;
        s.outlineWidth = width;
        return s;
    }
    constexpr ShapeStyle Aliased() const {
        ShapeStyle s = *this;
        s.antialias = false;
        return s;
    }
    static constexpr ShapeStyle OutlineOnly(engine::Color colour, float width) {
        return ShapeStyle(Fill::Solid(engine::Color::Clear())).WithOutline(colour, width);
    }
    constexpr bool HasOutline() const { return outline.a > 0 && outlineWidth > 0; }
};

enum class LineJoint : uint8_t { Round, Miter, Bevel };
enum class LineCap : uint8_t { Round, Butt };

// A line's colour runs from startColor at its first point to endColor at its last, by length.
struct LineStyle {
    float width = 0.1f;  // in the units of the line's space
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::White();
    LineJoint joint = LineJoint::Round;
    LineCap cap = LineCap::Round;
    bool closed = false;
    bool antialias = true;

    static constexpr LineStyle Solid(float width, engine::Color c) {
        LineStyle s;
        s.width = width;
        s.startColor = s.endColor = c;
        return s;
    }
};

}  // namespace render
