/*
 * Grows the prompt in, keeps its buttons deaf at first, and shrinks it to nothing on closing,
 * which leaves it ready to grow again. Opening and closing also fade the panel held by
 * UIController in and out. Pressing the rate button records the answer, calls the bridge and
 * closes.
 */
#include "ui/rate_popup.h"

#include "core/utility.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "services/bridge.h"
#include "ui/base_button.h"
#include "ui/rate_controller.h"
#include "ui/ui_controller.h"

namespace game {

void RatePopup::Awake() {
    BaseButton::Wire(
        btnX.Get(), [this] { OnClose(); }, "the rate prompt");
    BaseButton::Wire(
        rateButton.Get(), [this] { OnRateButtonClick(); }, "the rate prompt");
}

void RatePopup::OnOpen() {
    GetObject().SetActive(true);
    // It opens while the player may be reaching for the win pop-up's Next: its first second is deaf.
    SetAwake(false);
    engine::Ref<RatePopup> self = this;
    Utility::Delay(
        this,
        [self] {
            if (self) self->SetAwake(true);
        },
        InertSeconds);
    auto& tweens = tween::TweenSystem::Of(GetScene());
    if (container) tweens.ScaleTo(*container, {1, 1, 1}, 0.5f).SetEase(tween::Ease::OutBack);
    engine::Ref<engine::Object> close = btnX;
    // The close button starts growing at 1 s, as presses begin to count, and is full size at 1.25
    // s.
    Utility::Delay(
        this,
        [close] {
            if (close) tween::TweenSystem::Of(close->GetScene()).ScaleTo(*close, {1, 1, 1}, 0.25f);
        },
        1.0f);
    if (UIController::instance) UIController::instance->FadeInPanel();
}

void RatePopup::SetAwake(bool awake) {
    // An unset reference or an object without a Button is skipped.
    for (engine::Object* o : {btnX.Get(), rateButton.Get()})
        if (auto* button = o ? o->GetComponent<gui::Button>() : nullptr) button->interactable = awake;
}

void RatePopup::OnClose() {
    if (UIController::instance) UIController::instance->FadeOutPanel();
    auto& tweens = tween::TweenSystem::Of(GetScene());
    for (engine::Object* o : {btnX.Get(), container.Get()})
        if (o) {
            // A tween left running would scale the object up again.
            tweens.Kill(*o);
            o->GetTransform().SetLocalScale({0, 0, 0});
        }
    GetObject().SetActive(false);
}

void RatePopup::OnRateButtonClick() {
    // Saved on the press alone; CheckRateStatus asks no more once it is set.
    RateController::SetHasRate(true);
    if (Bridge::instance) Bridge::instance->OpenRate();
    OnClose();
}

}  // namespace game
