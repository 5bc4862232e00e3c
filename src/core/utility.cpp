/*
 * Delays actions through a hosted routine and tests layer bits.
 */
#include "core/utility.h"

#include <cstdint>

namespace game {

int Utility::Delay(engine::Component* mon, Action action, float time) {
    if (!mon) return 0;
    return mon->StartRoutine(IEDelay(time, std::move(action)));
}

engine::Routine Utility::IEDelay(float time, Action action) {
    co_await engine::WaitSeconds(time);
    if (action) action();
}

bool Utility::IsLayerInMask(unsigned mask, int layer) {
    // Layer 33 wraps to bit 1; bit 31 makes the signed value negative, so it fails.
    unsigned bit = 1u << (static_cast<unsigned>(layer) % 32u);
    return static_cast<int32_t>(mask & bit) > 0;
}

}  // namespace game
