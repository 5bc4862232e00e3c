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
    // The game's store page.
    std::string StoreUrl = "https://play.google.com/store/apps/details?id=com.drommeldash.game";

    static void Fields(engine::FieldList<Bridge>& f) { f.Add("StoreUrl", &Bridge::StoreUrl); }

    // "07" for 7, "10" for 10, "123" for 123.
    static std::string LevelTag(int lv);

    void SendEventLoadLevel(int lv);
    void SendEventCompleteLevel(int lv);
    void SendEventFailLevel(int lv);
    void SendEventWatchHintLevel(int lv);
    void ShowInterstitial(InterstitialPosition showAtPosition);
    // A rewarded video; `e` runs on the main thread once the reward is earned, never otherwise.
    void ShowReward(std::function<void()> e);
    void OpenRate();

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
