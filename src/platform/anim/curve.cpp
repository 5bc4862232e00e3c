#include "platform/anim/curve.h"

#include <algorithm>

namespace anim {
namespace {

float CubicBezier(float s, float p1, float p2) {
    const float u = 1.0f - s;
    return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
}

}  // namespace

float Curve::Ease(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (_kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return 0.0f;
        case Kind::Bezier:
            break;
    }
    // x(s) rises monotonically when both control x values are in 0..1, so bisection always converges;
    // 24 halvings reach float precision and cost nothing next to a frame.
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < 24; ++i) {
        const float mid = 0.5f * (low + high);
        if (CubicBezier(mid, _controls[0], _controls[2]) < t)
            low = mid;
        else
            high = mid;
    }
    return CubicBezier(0.5f * (low + high), _controls[1], _controls[3]);
}

}  // namespace anim
