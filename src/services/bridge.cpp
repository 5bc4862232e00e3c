/*
 * Passes the game's requests on to the ad service, analytics, the link opener and the promotion
 * panel. Ad and panel requests go straight to their service and are skipped when it does not
 * exist, though the log line is still written. Earned rewards and analytics events are queued
 * instead, and Update runs them, so both depend on this component being updated. One bridge is
 * current at a time, reached through the static instance.
 */
#include "services/bridge.h"

#include <memory>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/render/shape_renderer.h"
#include "platform/services/analytics.h"
#include "platform/services/link_opener.h"
#include "platform/services/service_pump.h"
#include "services/qv_crossinstall.h"
#include "services/reward_event.h"
#include "services/show_ads.h"

namespace game {

Bridge* Bridge::instance = nullptr;

// Pads to two digits at least, so 0 gives "00".
std::string Bridge::LevelTag(int lv) {
    std::string tag = std::to_string(lv);
    if (lv <= 9) tag.insert(tag.begin(), '0');
    return tag;
}

void Bridge::Awake() {
    services::ServicePump::Of(GetScene());
    // A later bridge destroys its own object and leaves the first as the instance.
    if (instance && instance != this) {
        GetScene().Destroy(&GetObject());
        return;
    }
    instance = this;
}

void Bridge::OnDestroy() {
    // The test keeps a destroyed duplicate from clearing the pointer to the bridge still in use.
    if (instance == this) instance = nullptr;
}

void Bridge::Update() {
    // Rewards run before analytics, so an event sent by a reward's action can go out in the same
    // frame.
    ExecuteOnMainThread.Drain();
    QueueAnalyticsLogEvent.Drain();
}

// The reward travels from the ad service to the RewardEvent, from its listener to the queue, and
// from there to `e` in Update. If the bridge is gone when the ad ends, the tracked reference is
// empty and `e` is dropped.
void Bridge::ShowReward(std::function<void()> e, std::function<void(const std::string&)> unavailable) {
    engine::Log::Info("ShowReward");
    auto reward = std::make_shared<RewardEvent>();
    // The listener only queues: `e` runs in this bridge's drain, never inside an ad's callback.
    reward->AddListener([self = engine::Ref<Bridge>(this), e] {
        if (Bridge* b = self.Get()) b->ExecuteOnMainThread.Enqueue(e);
    });
    ShowAds* ads = ShowAds::Instance();
    // With no ad service the refusal is called right here, before ShowReward returns, so the
    // caller must be ready for it by then.
    if (!ads) {
        if (unavailable) unavailable("no ad service");
        return;
    }
    ads->ShowRewardedAd(reward, std::move(unavailable));
}

// The position goes only into the log; the request itself is the same as in the overload without
// one.
void Bridge::ShowInterstitial(InterstitialPosition showAtPosition) {
    engine::Log::Info(std::string("ShowInterstitial: ") + ToString(showAtPosition));
    if (ShowAds* ads = ShowAds::Instance()) ads->ShowInterstitialAd();
}

void Bridge::ShowInterstitial() {
    engine::Log::Info("ShowInterstitial");
    if (ShowAds* ads = ShowAds::Instance()) ads->ShowInterstitialAd();
}

void Bridge::ShowBanner() {
    engine::Log::Info("Show Banner");
    if (ShowAds* ads = ShowAds::Instance()) ads->ShowBannerAd();
}

void Bridge::HideBanner() {
    engine::Log::Info("Hide Banner");
    if (ShowAds* ads = ShowAds::Instance()) ads->HideBannerAd();
}

void Bridge::SendEventLoadLevel(int lv) {
    std::string tag = LevelTag(lv);
    engine::Log::Info("Load Level " + tag);
    // The tag is captured by value because the action runs in a later drain, when this call's
    // locals are gone. Level 7 is sent as "LevelLoaded_07".
    QueueAnalyticsLogEvent.Enqueue([tag] {
        services::Analytics::Get().LogEvent("LevelLoaded_" + tag);
        engine::Log::Info("Done SendEventLoadLevel " + tag);
    });
}

// Writes the log line only; no analytics event is queued, and the same holds for a failed level.
void Bridge::SendEventCompleteLevel(int lv) {
    engine::Log::Info("Complete " + LevelTag(lv));
}

void Bridge::SendEventFailLevel(int lv) {
    engine::Log::Info("Fail " + LevelTag(lv));
}

void Bridge::SendEventWatchHintLevel(int lv) {
    std::string tag = LevelTag(lv);
    engine::Log::Info("Watch Hint " + tag);
    QueueAnalyticsLogEvent.Enqueue([tag] {
        services::Analytics::Get().LogEvent("Hint_" + tag);
        engine::Log::Info("Done SendEventHint " + tag);
    });
}

// Opened as they stand, without asking whether the network is up.
void Bridge::OpenRate() {
    services::LinkOpener::Open(rateUrl);
}
void Bridge::OpenInstagram() {
    services::LinkOpener::Open(instagramUrl);
}
void Bridge::Facebook() {
    services::LinkOpener::Open(facebookUrl);
}
void Bridge::Youtube() {
    services::LinkOpener::Open(youtubeUrl);
}
void Bridge::Twitter() {
    services::LinkOpener::Open(twitterUrl);
}
void Bridge::MoreGame() {
    services::LinkOpener::Open(moreGameUrl);
}

// There is one panel, and QVcrossinstall moves it into the given container, so showing it here
// takes it away from the container that had it before.
void Bridge::ShowCrossAds(engine::Object* container, float delayShow, int order) {
    engine::Log::Info("ShowCrossAds");
    // Stored before the null test, so a call with no container also clears the remembered one.
    g_container = container;
    if (!container) return;
    container->GetTransform().SetLocalScale({1, 1, 1});
    // The container only places the panel; whatever it drew itself goes now, not at the frame's end.
    if (auto* image = container->GetComponent<render::ShapeRenderer>()) {
        image->SetEnabled(false);
        GetScene().Destroy(image);
    }
    if (QVcrossinstall::instance) QVcrossinstall::instance->ShowCrossAds(container, delayShow, order);
}

// Also calls off a panel still waiting out its delay, because HideAds changes the token that the
// delayed reveal checks.
void Bridge::HideCrossAds() {
    if (QVcrossinstall::instance) QVcrossinstall::instance->HideAds();
}

}  // namespace game
