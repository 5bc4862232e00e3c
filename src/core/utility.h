#pragma once
// Small operations the whole game calls: delayed actions hosted by a component, and the
// physics-layer mask test. The animation, colour and pointer-over-UI helpers live beside the
// layers they need (core/utility_anim.h, core/utility_ui.h).

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace game {

class Utility {
public:
    using Action = std::function<void()>;

    // Runs `action` after `time` seconds of game time, never during this call (even for 0).
    // The wait belongs to `mon`: deactivating or destroying its object cancels the action.
    // Returns the routine id (0 when `mon` cannot host routines now).
    static int Delay(engine::Component* mon, Action action, float time);
    // The waiting routine itself, for callers that host it.
    static engine::Routine IEDelay(float time, Action action);

    // True when bit (layer mod 32) of the mask is set, read as a signed 32-bit value: so layer
    // 31 never counts.
    static bool IsLayerInMask(unsigned mask, int layer);
};

}  // namespace game
