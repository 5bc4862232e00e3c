#pragma once
// Owns every advertisement: keeps one banner, interstitial, rewarded and app-open ad of the
// primary network loaded, shows interstitials at most once per minimum interval on the game clock,
// falls back to the second network, retries failed interstitial and rewarded loads with a growing
// delay, shows an app-open ad on a return to the foreground after at least 30 s away, and reports
// paid impressions and interstitial views.
//
// The networks answer on their own threads. Their handlers only log and queue: every change of
// state happens on the main thread, in this component's drain of ExecuteOnMainThread.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/services/ad_types.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/primary_ad_network.h"
#include "services/ad_settings.h"
#include "services/main_thread_poster.h"
#include "services/reward_event.h"

namespace game {

class ShowAds : public engine::Component {
public:
    using LocalTime = std::chrono::system_clock::time_point;

    static ShowAds* Instance();

    void ShowInterstitialAd();
    void ShowInterstitialAdGamePlay();
    // `unavailable` runs on the main thread, with the reason, when no network can show a video.
    void ShowRewardedAd(std::shared_ptr<RewardEvent> completeEvent,
                        std::function<void(const std::string&)> unavailable = {});
    void ShowBannerAd();
    void HideBannerAd();
    void OpenAdInspector();
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void LoadBannerAd();
    void LoadInterstitialAd();
    void LoadRewardedAd();
    bool IsAppOpenAdAvailable() const;
    void OnAppStateChanged(services::AppState state);  // any thread

    bool isInitialized = false;
    std::string appOpenAdUnitId, bannerAdUnitId, interstitialAdUnitId, rewardedAdUnitId;
    float lastTimeShowAd = 0;
    std::shared_ptr<services::MainThreadQueue> ExecuteOnMainThread = std::make_shared<services::MainThreadQueue>();
    PrimaryAdSettings primaryAdSettings;
    bool isShowAdInspector = false;
    bool isUseBackupAdNetwork = true;
    std::shared_ptr<services::FullScreenAd> appOpenAd;
    const std::chrono::hours APPOPEN_TIMEOUT{4};
    static constexpr double AppOpenMinAwaySeconds = 30;  // on the services' clock
    LocalTime appOpenExpireTime{};
    std::shared_ptr<services::BannerView> bannerView;
    std::shared_ptr<services::FullScreenAd> interstitialAd;
    float timeReloadInterstitial = 0;
    std::shared_ptr<services::FullScreenAd> rewardedAd;
    // The wait before the next try after a failed rewarded load, in real seconds; 0 after a success.
    float timeReloadRewarded = 0;
    static constexpr float RewardedRetryFirstSeconds = 5, RewardedRetryMaxSeconds = 60;
    std::shared_ptr<RewardEvent> onRewardEarnedEvent;
    std::function<void(const std::string&)> onRewardUnavailable;
    std::string backupAdsGameId, backupAdsInterstitialAdUnitId, backupAdsRewardedAdUnitId;

    // The device's local wall clock, for the app-open ad's expiry; tests set another.
    std::function<LocalTime()> localNow = [] { return std::chrono::system_clock::now(); };

    static void Fields(engine::FieldList<ShowAds>&) {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    class BackupListener;
    friend class BackupListener;

    // Made on the main thread and handed to the networks' handlers: runs an action on this
    // component in its next drain (or through the network's executor), if it still exists then.
    struct Poster : MainThreadPoster<ShowAds> {
        void Execute(std::function<void(ShowAds&)> action) const;
    };
    Poster MakePoster();

    float Now() const;

    void HandleInitCompleteAction(const services::InitStatus& status);
    void HandleInterstitialAdFailedToLoad();
    engine::Routine IEReloadIntersitialAd();
    void HandleRewardedAdFailedToLoad();
    engine::Routine IEReloadRewardedAd();
    static void HandleInterstitialAdWatchedEvent(const Poster& post);  // any thread
    void TryShowInterstitial();
    void ReportRevenue(const char* prefix, const services::AdValue& value, const services::ResponseInfo& info) const;
    void DeliverReward();
    void RewardUnavailable(const std::string& reason);
    static std::function<void(const services::AdValue&)> PaidHandler(Poster post,
                                                                     std::weak_ptr<services::FullScreenAd> weak,
                                                                     const char* prefix);
    void RegisterAppOpenHandlers(const std::shared_ptr<services::FullScreenAd>& ad);
    void RegisterInterstitialHandlers(const std::shared_ptr<services::FullScreenAd>& ad);
    void RegisterRewardedHandlers(const std::shared_ptr<services::FullScreenAd>& ad);

    void BackupAdsLoadAd();
    void BackupAdsShowInterstitialAd();
    void BackupAdsShowRewardedAd();

    static inline ShowAds* mInstance = nullptr;
    std::shared_ptr<BackupListener> _backupListener;
    int _appStateSubscription = 0;
    std::optional<double> _backgroundSince;
};

}  // namespace game
