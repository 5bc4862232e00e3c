#pragma once
// Points and affine transforms in skeleton space (y up, angles in degrees, counter-clockwise positive).

namespace anim {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// world = [a b; c d] * local + (x, y). The columns (a, c) and (b, d) are where the local x and y axes point,
// so scale and rotation of a bone can be read back from them.
struct Affine2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float x = 0.0f;
    float y = 0.0f;

    // Scale first, then rotate, then translate: the usual order of a scene object's transform.
    static Affine2D FromTransform(float x, float y, float rotationDegrees, float scaleX, float scaleY);

    // This transform applied after `local`.
    Affine2D operator*(const Affine2D& local) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
    // A singular transform (a zero scale) has no inverse; the result then maps everything to its origin.
    Affine2D Inverse() const;
};

float WrapDegrees(float degrees);  // into (-180, 180]

}  // namespace anim
