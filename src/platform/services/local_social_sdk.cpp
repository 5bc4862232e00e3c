/*
 * Plays a social SDK on its own worker thread: Init completes after the latency, and focus changes
 * then reach onHide after the same delay.
 */
#include "platform/services/local_social_sdk.h"

#include "platform/services/app_focus.h"

namespace services {

LocalSocialSdk::LocalSocialSdk(double latencySeconds) : _latency(latencySeconds) {
    _focusId = AppFocus::Listen([this](AppState state) {
        _worker.After(_latency, [this, state] {
            std::function<void(bool)> onHide;
            {
                std::lock_guard lock(_mutex);
                // Copied under the lock and called outside it, so the callback may call Init again
                // without deadlocking.
                onHide = _onHide;
            }
            // Initialisation is checked when the delay ends, not when focus changed. The argument
            // is true for shown and false for hidden.
            if (onHide && _initialized) onHide(state == AppState::Foreground);
        });
    });
}

LocalSocialSdk::~LocalSocialSdk() {
    // Focus reports end first, so no new one is queued while the worker stops.
    AppFocus::Forget(_focusId);
    _worker.Stop();
}

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) {
    {
        std::lock_guard lock(_mutex);
        _onHide = std::move(onHide);
    }
    _worker.After(_latency, [this, onInitComplete] {
        _initialized = true;
        if (onInitComplete) onInitComplete();
    });
}

}  // namespace services
