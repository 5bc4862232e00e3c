#pragma once
// The orthographic 2D camera: a position in world units and an orthographic size (half the visible
// height); the visible width follows the aspect of the target it draws into.
//
// Three coordinate systems meet here:
//   world    - units (metres), y up;
//   screen   - pixels of the target, origin at the top-left corner, y down (as SDL reports the pointer);
//   viewport - 0..1 across the target, origin at the bottom-left corner, y up (as common engines use).
// Integer screen coordinates are pixel corners; a pixel's centre is at +0.5.

#include "platform/engine/math.h"

namespace render {

// Maps one space into pixels: p' = (scaleX * x + offsetX, scaleY * y + offsetY). The world's
// transform has scaleY < 0 because screen y runs down.
struct ScreenTransform {
    float scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;

    constexpr engine::Vec2 Apply(engine::Vec2 p) const { return {scaleX * p.x + offsetX, scaleY * p.y + offsetY}; }
    // Pixels per unit of length; the transform never skews, so one number serves both axes.
    float LengthScale() const { return scaleX < 0 ? -scaleX : scaleX; }
    // +1 when angles keep their sense in pixels, -1 when the y flip mirrors them.
    constexpr float AngleSign() const { return (scaleX < 0) == (scaleY < 0) ? 1.0f : -1.0f; }
};

class Camera2D {
public:
    Camera2D() = default;
    Camera2D(engine::Vec2 position, float orthographicSize, int targetWidth, int targetHeight);

    engine::Vec2 Position() const { return _position; }
    void SetPosition(engine::Vec2 position) { _position = position; }
    float OrthographicSize() const { return _orthographicSize; }
    // A size that is not a positive finite number is refused with a warning; the old one stays.
    void SetOrthographicSize(float size);

    int TargetWidth() const { return _targetWidth; }
    int TargetHeight() const { return _targetHeight; }
    // A minimised window reports 0 x 0: such sizes are ignored so the conversions stay finite.
    void SetTargetSize(int width, int height);
    float Aspect() const { return static_cast<float>(_targetWidth) / static_cast<float>(_targetHeight); }

    float PixelsPerUnit() const { return static_cast<float>(_targetHeight) / (2.0f * _orthographicSize); }
    float VisibleHeight() const { return 2.0f * _orthographicSize; }
    float VisibleWidth() const { return VisibleHeight() * Aspect(); }

    engine::Vec2 WorldToScreen(engine::Vec2 world) const;
    engine::Vec2 ScreenToWorld(engine::Vec2 screen) const;
    engine::Vec2 WorldToViewport(engine::Vec2 world) const;
    engine::Vec2 ViewportToWorld(engine::Vec2 viewport) const;

    ScreenTransform WorldToScreenTransform() const;

private:
    engine::Vec2 _position;
    float _orthographicSize = 5.0f;
    int _targetWidth = 540;
    int _targetHeight = 960;
};

}  // namespace render
