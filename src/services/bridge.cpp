#include "services/bridge.h"

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/services/analytics.h"
#include "services/interim_reward.h"
#include "ui/link_opener.h"

namespace game {

Bridge* Bridge::instance = nullptr;

std::string Bridge::LevelTag(int lv) {
    std::string tag = std::to_string(lv);
    if (lv <= 9) tag.insert(tag.begin(), '0');
    return tag;
}

void Bridge::Awake() {
    if (instance && instance != this) {
        GetScene().Destroy(&GetObject());
        return;
    }
    instance = this;
}

void Bridge::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Bridge::Drain(std::deque<Action>& queue) {
    // Actions queued while draining still run this frame.
    while (!queue.empty()) {
        Action a = std::move(queue.front());
        queue.pop_front();
        if (a) a();
    }
}

void Bridge::Update() {
    Drain(ExecuteOnMainThread);
    Drain(QueueAnalyticsLogEvent);
}

void Bridge::SendEventLoadLevel(int lv) {
    std::string tag = LevelTag(lv);
    engine::Log::Info("Load Level " + tag);
    QueueAnalyticsLogEvent.push_back([tag] {
        services::Analytics::Get().LogEvent("LevelLoaded_" + tag);
        engine::Log::Info("Done SendEventLoadLevel " + tag);
    });
}

void Bridge::SendEventCompleteLevel(int lv) { engine::Log::Info("Complete " + LevelTag(lv)); }

void Bridge::SendEventFailLevel(int lv) { engine::Log::Info("Fail " + LevelTag(lv)); }

void Bridge::SendEventWatchHintLevel(int lv) {
    std::string tag = LevelTag(lv);
    engine::Log::Info("Watch Hint " + tag);
    QueueAnalyticsLogEvent.push_back([tag] {
        services::Analytics::Get().LogEvent("Hint_" + tag);
        engine::Log::Info("Done SendEventHint " + tag);
    });
}

void Bridge::ShowInterstitial(InterstitialPosition showAtPosition) {
    engine::Log::Info(std::string("ShowInterstitial: ") + ToString(showAtPosition));
}

}  // namespace game

namespace game {

void Bridge::ShowReward(std::function<void()> e) {
    engine::Log::Info("ShowReward");
    if (!InterimReward::instance) return;
    engine::Ref<Bridge> self = this;
    InterimReward::instance->Show([self, e] {
        if (self) self->ExecuteOnMainThread.push_back(e);
    });
}

void Bridge::OpenRate() { LinkOpener::Open(StoreUrl); }

}  // namespace game
