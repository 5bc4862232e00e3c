#pragma once
// Easing functions: map the normalised time of a tween (0..1) to the blend between its start and
// end value. Overshooting eases (the back family) leave 0..1 on purpose.

namespace tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutSine,
    InBack,   // Penner's back, overshoot 1.70158
    OutBack,  // Penner's back, overshoot 1.70158
};

// What a tween uses when nobody chose an ease: the common default of tweening libraries, so
// "the library's default easing" in the game's behaviour means this.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// p is clamped to 0..1; both ends are exact (0 and 1), so a finished tween lands on its end value.
float EaseValue(Ease ease, float p);

const char* EaseName(Ease ease);

}  // namespace tween
