#pragma once
// Decides after a win whether to ask for a store rating (after levels 5, 15 and 50, until the
// player has rated) and remembers what it asked.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "ui/rate_popup.h"

namespace game {

class RateController : public engine::Component {
public:
    static RateController* instance;
    static constexpr const char* HasRateKey = "HasRateKey";
    static constexpr const char* RateLevelKey = "RateLevelKey";
    static constexpr float ShowDelay = 0.25f;

    engine::Ref<RatePopup> ratePopup;

    static void Fields(engine::FieldList<RateController>& f);

    static bool HasRate();
    static void SetHasRate(bool value);
    static int RateLevel();
    static void SetRateLevel(int value);

    void CheckRateStatus();
    void ShowRatePopup();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
