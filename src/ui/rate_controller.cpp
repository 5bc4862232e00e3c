#include "ui/rate_controller.h"

#include "core/game_controller.h"
#include "core/utility.h"
#include "save/bool_prefs.h"
#include "save/prefs.h"
#include "ui/rate_popup.h"

namespace game {

RateController* RateController::instance = nullptr;

void RateController::Awake() {
    instance = this;
}

void RateController::OnDestroy() {
    // A newer controller may have taken the pointer in its Awake; only the current holder clears
    // it.
    if (instance == this) instance = nullptr;
}

bool RateController::HasRate() {
    return BoolPrefs::GetBool(HasRateKey, false);
}
void RateController::SetHasRate(bool value) {
    BoolPrefs::SetBool(HasRateKey, value);
}
int RateController::RateLevel() {
    return Prefs::Get().GetInt(RateLevelKey, 0);
}
void RateController::SetRateLevel(int value) {
    try {
        Prefs::Get().SetInt(RateLevelKey, value);
    } catch (const store::StoreError&) {
        // The store has said why; the prompt may come again at the next launch.
    }
}

void RateController::CheckRateStatus() {
    if (!GameController::instance) return;
    // The win pop-up has already moved the number on: id - 1 is the level just won.
    const int id = GameController::instance->currentLevelID;
    if (id != 6 && id != 16 && id != 51) return;
    // With 5 stored, winning level 5 again gives id 6 and 5 >= 5 stops here; winning level 15
    // gives id 16, and 5 >= 15 lets it ask.
    if (RateLevel() >= id - 1) return;
    if (HasRate()) return;
    ShowRatePopup();
    SetRateLevel(id - 1);
}

void RateController::ShowRatePopup() {
    Utility::Delay(
        this,
        [this] {
            if (ratePopup) ratePopup->OnOpen();
        },
        ShowDelay);
}

}  // namespace game
