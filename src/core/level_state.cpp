/*
 * Turns an interstitial position into fixed text, returning string literals that the caller must
 * not free.
 */
#include "core/level_state.h"

namespace game {

const char* ToString(InterstitialPosition p) {
    switch (p) {
        case InterstitialPosition::LoadLevel:
            return "LoadLevel";
        case InterstitialPosition::NextButtonClick:
            return "NextButtonClick";
        case InterstitialPosition::ReplayButtonClick:
            return "ReplayButtonClick";
        case InterstitialPosition::ShowWinPopup:
            return "ShowWinPopup";
        case InterstitialPosition::ShowLose:
            return "ShowLose";
        case InterstitialPosition::BackButtonClick:
            return "BackButtonClick";
    }
    // Reached only by a value outside the enumerators, such as one cast from another integer.
    return "Unknown";
}

}  // namespace game
