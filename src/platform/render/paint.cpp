/*
 * Works out a fill's colour at a point, with the per-shape values prepared once in the constructor
 * so that At stays cheap.
 */
#include "platform/render/paint.h"

#include "platform/render/mesh.h"

namespace render {

Paint::Paint(const Fill& fill, const Rect& bounds) : _from(fill.from), _to(fill.to), _gradient(fill.gradient) {
    _solid = ToSdlColor(fill.from);
    _opaque = _solid.a == 255 && (_gradient == Gradient::None || ToSdlColor(fill.to).a == 255);
    float origin = _gradient == Gradient::Horizontal ? bounds.x : bounds.y;
    float span = _gradient == Gradient::Horizontal ? bounds.width : bounds.height;
    // Written as a negation so a NaN span also falls back to the solid start colour, and the
    // division below never sees zero.
    if (_gradient == Gradient::None || !(span > 0)) {
        _gradient = Gradient::None;
        return;
    }
    _origin = origin;
    _inverseSpan = 1.0f / span;
}

SDL_Color Paint::At(engine::Vec2 p) const {
    if (_gradient == Gradient::None) return _solid;
    float along = _gradient == Gradient::Horizontal ? p.x : p.y;
    float t = engine::mathf::Clamp01((along - _origin) * _inverseSpan);
    return ToSdlColor(engine::Color::Lerp(_from, _to, t));
}

}  // namespace render
