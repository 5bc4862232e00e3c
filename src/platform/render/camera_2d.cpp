/*
 * Converts points between world, screen and viewport for an upright orthographic view. Every
 * conversion divides by or scales with the size and target dimensions, so the two setters keep
 * those positive by refusing bad values.
 */
#include "platform/render/camera_2d.h"

#include <cmath>
#include <string>

#include "platform/engine/log.h"

namespace render {

Camera2D::Camera2D(engine::Vec2 position, float orthographicSize, int targetWidth, int targetHeight)
    : _position(position) {
    // Going through the setters means a bad argument leaves the member's default in place.
    SetOrthographicSize(orthographicSize);
    SetTargetSize(targetWidth, targetHeight);
}

void Camera2D::SetOrthographicSize(float size) {
    // The negated comparison also catches NaN, which a plain size <= 0 would let through.
    if (!(size > 0) || !std::isfinite(size)) {
        engine::Log::Warning("CAMERA: orthographic size must be a positive number, got " + std::to_string(size));
        return;
    }
    _orthographicSize = size;
}

void Camera2D::SetTargetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    _targetWidth = width;
    _targetHeight = height;
}

ScreenTransform Camera2D::WorldToScreenTransform() const {
    float ppu = PixelsPerUnit();
    // With size 5 on 540 x 960, ppu is 96. A camera at (1, 2) gets offsets 174 and 672, so its own
    // position maps to (270, 480), the centre.
    return {ppu, -ppu, 0.5f * static_cast<float>(_targetWidth) - _position.x * ppu,
            0.5f * static_cast<float>(_targetHeight) + _position.y * ppu};
}

engine::Vec2 Camera2D::WorldToScreen(engine::Vec2 world) const {
    return WorldToScreenTransform().Apply(world);
}

engine::Vec2 Camera2D::ScreenToWorld(engine::Vec2 screen) const {
    float ppu = PixelsPerUnit();
    return {_position.x + (screen.x - 0.5f * static_cast<float>(_targetWidth)) / ppu,
            _position.y - (screen.y - 0.5f * static_cast<float>(_targetHeight)) / ppu};
}

engine::Vec2 Camera2D::WorldToViewport(engine::Vec2 world) const {
    return {(world.x - _position.x) / VisibleWidth() + 0.5f, (world.y - _position.y) / VisibleHeight() + 0.5f};
}

engine::Vec2 Camera2D::ViewportToWorld(engine::Vec2 viewport) const {
    return {_position.x + (viewport.x - 0.5f) * VisibleWidth(), _position.y + (viewport.y - 0.5f) * VisibleHeight()};
}

}  // namespace render
