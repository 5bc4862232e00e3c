/*
 * Runs a countdown under an overlay and calls a stored callback at its end. Show stores the
 * callback and the time, Update counts down, and Close drops the callback. A filled `_onReward`
 * marks a running countdown, and Update does nothing without it.
 */
#include "services/interim_reward.h"

#include <cmath>
#include <string>

#include "platform/engine/log.h"
#include "platform/ui/button.h"

namespace game {

InterimReward* InterimReward::instance = nullptr;

void InterimReward::Awake() {
    if (!instance) instance = this;
    if (closeButton)
        if (auto* b = closeButton->GetComponent<gui::Button>()) b->AddListener([this] { Close(); });
}

void InterimReward::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void InterimReward::Show(std::function<void()> onReward) {
    if (Showing() || !overlay) return;
    _onReward = std::move(onReward);
    _left = seconds;
    if (overlay) overlay->SetActive(true);
    if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(_left)));
}

void InterimReward::Close() {
    if (_onReward) engine::Log::Info("REWARD: closed before the end; no reward");
    _onReward = nullptr;
    if (overlay) overlay->SetActive(false);
}

void InterimReward::Update() {
    if (!_onReward) return;
    _left -= Time().deltaTime;
    // Rounded up, so 1.2 seconds left reads "2"; the clamp keeps a long last frame from showing a
    // negative number.
    if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(std::fmax(_left, 0.0f))));
    if (_left > 0) return;
    // The callback is moved out and the overlay hidden before the call, so the reward itself may
    // call Show again.
    auto reward = std::move(_onReward);
    _onReward = nullptr;
    if (overlay) overlay->SetActive(false);
    reward();
}

}  // namespace game
