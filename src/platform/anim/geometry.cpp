#include "platform/anim/geometry.h"

#include <cmath>
#include <numbers>

namespace anim {

Affine2D Affine2D::FromTransform(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
    const float radians = rotationDegrees * (std::numbers::pi_v<float> / 180.0f);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scaleX, -sine * scaleY, sine * scaleX, cosine * scaleY, x, y};
}

Affine2D Affine2D::operator*(const Affine2D& local) const {
    return {a * local.a + b * local.c, a * local.b + b * local.d,     c * local.a + d * local.c,
            c * local.b + d * local.d, a * local.x + b * local.y + x, c * local.x + d * local.y + y};
}

Affine2D Affine2D::Inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0.0f || !std::isfinite(determinant)) return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const float inv = 1.0f / determinant;
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    return {ia, ib, ic, id, -(ia * x + ib * y), -(ic * x + id * y)};
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped <= -180.0f) wrapped += 360.0f;
    return wrapped;
}

}  // namespace anim
