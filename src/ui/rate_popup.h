#pragma once
// The prompt asking for a store rating: grows in over the win pop-up with the dimming panel
// behind it; its close button shows once it has settled. It ignores presses for its first second,
// and none of its buttons lies over the win pop-up's.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class RatePopup : public engine::Component {
public:
    engine::Ref<engine::Object> container;
    engine::Ref<engine::Object> btnX;  // the close ("Later") button
    engine::Ref<engine::Object> rateButton;

    static constexpr float InertSeconds = 1.0f;

    static void Fields(engine::FieldList<RatePopup>& f);

    void OnOpen();
    void OnClose();
    void OnRateButtonClick();

protected:
    void Awake() override;

private:
    void SetAwake(bool awake);
};

}  // namespace game
