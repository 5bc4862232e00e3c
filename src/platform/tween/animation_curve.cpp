#include "platform/tween/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/log.h"

namespace tween {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    _keys.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Keyframe k = keys[i];
        if (!std::isfinite(k.time) || !std::isfinite(k.value)) {
            engine::Log::Error("TWEEN: curve key " + std::to_string(i) + " has a non-finite time or value; dropped");
            continue;
        }
        if (std::isnan(k.inTangent) || std::isnan(k.outTangent)) {
            engine::Log::Error("TWEEN: curve key " + std::to_string(i) + " has a NaN tangent; using 0");
            if (std::isnan(k.inTangent)) k.inTangent = 0.0f;
            if (std::isnan(k.outTangent)) k.outTangent = 0.0f;
        }
        _keys.push_back(k);
    }
    // Stable, so two keys at one time keep their order and form a clean jump.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (std::isnan(time) || time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The last key at or before time starts the segment; the next key is strictly later, so the
    // segment never has zero length even when two keys share a time.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;

    const float dt = k1.time - k0.time;
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;

    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

float EaseValue(const AnimationCurve& curve, float p) {
    const float clamped = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);
    return curve.Evaluate(clamped * curve.EndTime());
}

}  // namespace tween
