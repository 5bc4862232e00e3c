/*
 * Shows a yes/no window and records the answer. OnOpen disables both buttons and a delayed
 * callback enables them; OnQuit only sets a static flag for QuitAsked to report.
 */
#include "ui/quit_popup.h"

#include "core/utility.h"
#include "platform/engine/log.h"
#include "ui/base_button.h"

namespace game {

QuitPopup* QuitPopup::instance = nullptr;
bool QuitPopup::_quitAsked = false;

void QuitPopup::Awake() {
    instance = this;
    // The flag is static and outlives the component, so a new one starts it afresh.
    _quitAsked = false;
    BaseButton::Wire(
        yesButton ? &yesButton->GetObject() : nullptr, [this] { OnQuit(); }, "the quit pop-up");
    BaseButton::Wire(
        noButton ? &noButton->GetObject() : nullptr, [this] { OnClose(); }, "the quit pop-up");
}

void QuitPopup::OnDestroy() {
    // A newer pop-up may already have taken instance; that pointer must not be cleared.
    if (instance == this) instance = nullptr;
}

void QuitPopup::OnOpen() {
    // Opening twice would disable the buttons again.
    if (!window || IsOpen()) return;
    window->SetActive(true);
    engine::Log::Info("QUIT: asked whether to quit");
    for (engine::Ref<gui::Button>* button : {&yesButton, &noButton})
        if (*button) (*button)->interactable = false;
    engine::Ref<gui::Button> yes = yesButton, no = noButton;
    Utility::Delay(
        this,
        [yes, no] {
            if (yes) yes->interactable = true;
            if (no) no->interactable = true;
        },
        InertSeconds);
}

void QuitPopup::OnClose() {
    if (window) window->SetActive(false);
}

void QuitPopup::OnQuit() {
    if (_quitAsked) return;
    _quitAsked = true;
    engine::Log::Info("QUIT: the player quit");
}

}  // namespace game
