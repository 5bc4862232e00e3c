#pragma once
// The colour of a fill at a pixel: solid, or a linear gradient across the shape's bounds.

#include <SDL2/SDL_pixels.h>

#include "platform/engine/math.h"
#include "platform/render/rect.h"
#include "platform/render/shape_style.h"

namespace render {

class Paint {
public:
    Paint(const Fill& fill, const Rect& bounds);

    SDL_Color At(engine::Vec2 p) const;
    bool IsOpaque() const { return _opaque; }
    // One colour along any pixel row: solid or top to bottom.
    bool EvenAlongRows() const { return _gradient != Gradient::Horizontal; }

private:
    engine::Color _from, _to;
    SDL_Color _solid{};
    Gradient _gradient = Gradient::None;
    float _origin = 0, _inverseSpan = 0;
    bool _opaque = false;
};

}  // namespace render
