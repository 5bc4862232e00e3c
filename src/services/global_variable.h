#pragma once
// Values the whole game shares and remote configuration may change.

namespace game {

struct GlobalVariable {
    // Seconds between the last ad and the next interstitial; "adduration" replaces it.
    static inline float timerad = 30;
};

}  // namespace game
