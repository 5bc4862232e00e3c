#pragma once
// The one facade for ads, analytics, outside links and the cross-promotion panel. It writes a log
// line for every request, builds the level tag of analytics names, and moves the rewarded-ad
// callbacks and the analytics calls onto the main thread through two queues drained each frame.

#include <functional>
#include <string>

#include "core/level_state.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/services/main_thread_queue.h"

namespace game {

class Bridge : public engine::Component {
public:
    using Action = std::function<void()>;

    static Bridge* instance;

    // "07" for 7, "10" for 10, "123" for 123.
    static std::string LevelTag(int lv);

    // `e` runs on the main thread once the player has earned the reward, else never. When no
    // video can be shown at all, `unavailable` runs instead, on the main thread, with the reason.
    void ShowReward(std::function<void()> e, std::function<void(const std::string&)> unavailable = {});
    void ShowInterstitial(InterstitialPosition showAtPosition);
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();

    void SendEventLoadLevel(int lv);
    void SendEventCompleteLevel(int lv);
    void SendEventFailLevel(int lv);
    void SendEventWatchHintLevel(int lv);

    void OpenRate();
    void OpenInstagram();
    void Facebook();
    void Youtube();
    void Twitter();
    void MoreGame();

    // `order`: the draw order the panel takes in this container (see CrossAdsEvent).
    void ShowCrossAds(engine::Object* container, float delayShow, int order = 40);  // 40: the panel's own order
    void HideCrossAds();

    // Guarded: the reward may be handed over from whatever thread finishes the ad.
    services::MainThreadQueue ExecuteOnMainThread;
    services::MainThreadQueue QueueAnalyticsLogEvent;
    engine::Ref<engine::Object> g_container;

    // The outside pages, set in the scene.
    std::string rateUrl, instagramUrl, facebookUrl, youtubeUrl, twitterUrl, moreGameUrl;

    static void Fields(engine::FieldList<Bridge>& f);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
