#include "platform/anim/curve.h"

#include <algorithm>
#include <cmath>

namespace anim {
namespace {

float CubicBezier(float s, float p1, float p2) {
    const float u = 1.0f - s;
    return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
}

// d/ds of CubicBezier.
float CubicBezierSlope(float s, float p1, float p2) {
    const float u = 1.0f - s;
    return 3.0f * u * u * p1 + 6.0f * u * s * (p2 - p1) + 3.0f * s * s * (1.0f - p2);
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
    // Find s with x(s) = t. Newton's steps from s = t shrink fast for the usual easings, and once a
    // step is tiny s is as good as bisection's. Where the slope flattens (a control point at an
    // end) they shrink slowly or leave 0..1, and bisection, which always converges because x(s)
    // rises monotonically when both control x values are in 0..1, takes over.
    float s = t;
    for (int i = 0; i < 8; ++i) {
        const float slope = CubicBezierSlope(s, _controls[0], _controls[2]);
        if (slope < 1e-3f) break;
        const float step = (CubicBezier(s, _controls[0], _controls[2]) - t) / slope;
        s -= step;
        if (s < 0.0f || s > 1.0f) break;
        if (std::fabs(step) < 1e-7f) return CubicBezier(s, _controls[1], _controls[3]);
    }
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
