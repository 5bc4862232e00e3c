#pragma once
// What a slot shows: one vector shape in its bone's space, with fill and outline. Renderers draw these.

#include <string>
#include <variant>
#include <vector>

#include "platform/anim/color.h"
#include "platform/anim/geometry.h"

namespace anim {

struct PolygonShape {
    std::vector<Vec2> points;  // at least three, in order around the outline
};

struct CircleShape {
    Vec2 center;
    float radius = 0.0f;
};

// A segment from a to b swept by a circle: limbs and bones of the figures.
struct CapsuleShape {
    Vec2 a;
    Vec2 b;
    float radius = 0.0f;
};

struct RoundedRectShape {
    Vec2 center;
    Vec2 size;                  // full width and height
    float cornerRadius = 0.0f;  // at most half the shorter side
    float rotation = 0.0f;      // degrees about the centre
};

using Shape = std::variant<PolygonShape, CircleShape, CapsuleShape, RoundedRectShape>;

struct Attachment {
    std::string name;
    Shape shape;
    Color fill = Color::White();
    Color outline = Color::Black();
    float outlineWidth = 0.0f;  // 0 draws no outline
};

}  // namespace anim
