#pragma once
// An event with no-argument listeners: what a rewarded request hands to the ad orchestrator.

#include <functional>
#include <vector>

namespace game {

class RewardEvent {
public:
    void AddListener(std::function<void()> listener) { _listeners.push_back(std::move(listener)); }
    void Invoke() const {
        auto copy = _listeners;  // a listener may add another
        for (auto& l : copy)
            if (l) l();
    }

private:
    std::vector<std::function<void()>> _listeners;
};

}  // namespace game
