#pragma once
// How a tween blends and offsets a value type. The default works for float and for any vector or
// colour type with `T * float` and `T + T`; a type without them specialises ValueTraits.

namespace tween {

template <class T>
struct ValueTraits {
    // Written as a weighted sum rather than a + (b - a) * t so both ends are exact: t = 1 gives b
    // bit for bit, which is what a caller comparing against the end value expects.
    static T Lerp(const T& a, const T& b, float t) { return a * (1.0f - t) + b * t; }
    // Used by relative tweens: the end value is an offset from the value captured at the start.
    static T Add(const T& a, const T& b) { return a + b; }
};

}  // namespace tween
