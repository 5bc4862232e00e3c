#pragma once
// How a string is laid out against its anchor point: size, colour and alignment.

#include <cstdint>

#include "platform/engine/math.h"

namespace render {

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    float size = 32;  // line height of the font: pixels on screen, world units in the world
    engine::Color color = engine::Color::White();
    HAlign hAlign = HAlign::Left;  // also aligns the lines of a multi-line string to each other
    VAlign vAlign = VAlign::Top;
};

}  // namespace render
