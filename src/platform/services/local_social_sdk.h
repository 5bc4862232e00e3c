#pragma once
// The social SDK we ship: it initialises after a moment on its own thread, and reports the game
// hidden or shown when the window loses or regains focus.

#include <atomic>
#include <functional>
#include <mutex>

#include "platform/services/social_sdk.h"
#include "platform/services/timer_thread.h"

namespace services {

class LocalSocialSdk : public SocialSdk {
public:
    explicit LocalSocialSdk(double latencySeconds = 0.05);
    ~LocalSocialSdk() override;

    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { ++_activations; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
    int Activations() const { return _activations; }

private:
    const double _latency;
    std::atomic<bool> _initialized{false};
    std::atomic<int> _activations{0};
    std::mutex _mutex;
    std::function<void(bool)> _onHide;
    int _focusId = 0;
    TimerThread _worker;
};

}  // namespace services
