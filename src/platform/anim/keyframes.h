#pragma once
// A run of keys, each holding N floats and the curve that leads to the next key, sampled at any time.

#include <algorithm>
#include <array>
#include <vector>

#include "platform/anim/curve.h"

namespace anim {

template <int N>
class Keyframes {
public:
    struct Key {
        float time = 0.0f;
        std::array<float, N> value{};
        Curve curve;
    };

    // Keys must come in non-decreasing time; the loader checks it.
    void Add(const Key& key) { _keys.push_back(key); }
    const std::vector<Key>& Keys() const { return _keys; }
    float LastTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    // False before the first key, where the timeline leaves its property alone. Of keys sharing one time the
    // last wins, which lets content make a jump.
    bool Sample(float time, std::array<float, N>& out) const {
        if (_keys.empty() || time < _keys.front().time) return false;
        auto next =
            std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& key) { return t < key.time; });
        const Key& key = *(next - 1);
        if (next == _keys.end() || key.curve.GetKind() == Curve::Kind::Stepped) {
            out = key.value;
            return true;
        }
        const float t = key.curve.Ease((time - key.time) / (next->time - key.time));
        for (int i = 0; i < N; ++i) out[i] = key.value[i] + (next->value[i] - key.value[i]) * t;
        return true;
    }

private:
    std::vector<Key> _keys;
};

}  // namespace anim
