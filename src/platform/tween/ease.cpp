#include "platform/tween/ease.h"

// The formulas come from tweeny (a Debian package) rather than being written out again: its
// easings are the standard Penner set with the back overshoot fixed at 1.70158, which is exactly
// what the game asks for. Only the formulas are used; tweeny's own tween engine has no notion of
// targets, ids, delays captured from a getter or two clocks, so the timeline is ours.
#include <tweeny/easing.h>

namespace tween {

float EaseValue(Ease ease, float p) {
    // Clamping first also turns a NaN position into 0 instead of letting it reach a setter.
    if (!(p > 0.0f)) return 0.0f;
    if (p >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return E::linear.run(p, 0.0f, 1.0f);
        case Ease::InQuad:
            return E::quadraticIn.run(p, 0.0f, 1.0f);
        case Ease::OutQuad:
            return E::quadraticOut.run(p, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return E::quadraticInOut.run(p, 0.0f, 1.0f);
        case Ease::InOutSine:
            return E::sinusoidalInOut.run(p, 0.0f, 1.0f);
        case Ease::InBack:
            return E::backIn.run(p, 0.0f, 1.0f);
        case Ease::OutBack:
            return E::backOut.run(p, 0.0f, 1.0f);
    }
    return p;
}

const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
    }
    return "?";
}

}  // namespace tween
