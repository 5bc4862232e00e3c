#pragma once
// One recorded draw of a DrawList: which shape, its parameters and its paint. Point lists and text
// bytes live in the list's shared pools; the command keeps their range.

#include <SDL2/SDL_render.h>

#include <cstdint>

#include "platform/render/draw_key.h"
#include "platform/render/shape_style.h"
#include "platform/render/text_style.h"

namespace render {

class Font;

enum class ShapeKind : uint8_t { Polygon, Rectangle, RoundedRect, Ellipse, Pie, Capsule, Polyline, Arc, Text, Image };

struct DrawCommand {
    ShapeKind kind = ShapeKind::Polygon;
    DrawKey key;
    ShapeStyle style;
    LineStyle line;
    TextStyle text;
    // Rectangle: x y w h [radius]; Ellipse: cx cy rx ry; Pie / Arc: cx cy r start end (degrees);
    // Capsule: ax ay bx by r; Text: anchor x y; Image: x y w h.
    float f[5] = {};
    uint32_t first = 0, count = 0;
    const Font* font = nullptr;
    SDL_Texture* texture = nullptr;
};

}  // namespace render
