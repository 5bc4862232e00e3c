#pragma once
// A designer-made curve of keyframes with Hermite tangents, as animation tools store them. A tween
// can use one as its ease; it can also be sampled directly.

#include <vector>

namespace tween {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at this key (value per unit of time)
    float outTangent = 0.0f;  // slope leaving this key; an infinite tangent on either side makes the segment a step
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time. A key with a non-finite time or value is dropped and a NaN tangent
    // becomes 0, each with an error line, so bad designer data cannot reach a setter as NaN.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Before the first key and after the last the curve holds the end value (clamped, no wrap).
    // An empty curve evaluates to 0.
    float Evaluate(float time) const;

    bool Empty() const { return _keys.empty(); }
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

// The curve used as an ease: normalised time p (0..1) is stretched over 0..EndTime(), the way
// tweening libraries read a curve ease, so a curve keyed on 0..1 maps p straight through.
float EaseValue(const AnimationCurve& curve, float p);

}  // namespace tween
