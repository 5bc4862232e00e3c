#pragma once
// The one facade for ads, analytics and outside links. It writes a log line for every request,
// builds the level tag of analytics names, and moves deferred work onto the main thread.

#include <deque>
#include <functional>
#include <string>

#include "core/level_state.h"
#include "platform/engine/field_list.h"

namespace game {

class Bridge : public engine::Component {
public:
    using Action = std::function<void()>;

    static Bridge* instance;

    // "07" for 7, "10" for 10, "123" for 123.
    static std::string LevelTag(int lv);

    void SendEventLoadLevel(int lv);
    void SendEventCompleteLevel(int lv);
    void SendEventFailLevel(int lv);
    void SendEventWatchHintLevel(int lv);
    void ShowInterstitial(InterstitialPosition showAtPosition);

    std::deque<Action> ExecuteOnMainThread;
    std::deque<Action> QueueAnalyticsLogEvent;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Drain(std::deque<Action>& queue);
};

}  // namespace game
