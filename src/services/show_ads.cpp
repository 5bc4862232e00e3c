/*
 * Loads app open, banner, interstitial and rewarded ads from the primary network and shows them on
 * request, turning to a backup network for interstitial and rewarded ads when it is enabled and
 * the primary has nothing ready. Awake claims the single instance and copies the settings, and
 * Start initializes the networks, whose completion callback starts the first loads. Network
 * callbacks log through ThreadLog and post their results to a queue that Update drains, so the ad
 * fields change on the main thread. Calls that load an ad or show the app open ad go through
 * Poster::Execute, which uses the network's executor instead. Failed interstitial and rewarded
 * loads come back after a growing wait.
 */
#include "services/show_ads.h"

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/services/analytics.h"
#include "platform/services/backup_ad_network.h"
#include "platform/services/service_pump.h"
#include "platform/services/service_time.h"
#include "platform/services/thread_log.h"
#include "services/global_variable.h"
#include "services/show_ads_backup.h"

namespace game {

using services::ThreadLog;

// The action goes to the network's executor, not to the component's own queue. The reference is
// resolved only when the action runs, so work queued for a component that has since been destroyed
// is dropped.
void ShowAds::Poster::Execute(std::function<void(ShowAds&)> action) const {
    services::PrimaryAdNetwork::Get().Executor().Execute([self = self, action = std::move(action)] {
        if (ShowAds* s = self.Get()) action(*s);
    });
}

ShowAds::Poster ShowAds::MakePoster() {
    return Poster{{ExecuteOnMainThread, engine::Ref<ShowAds>(this)}};
}

ShowAds* ShowAds::Instance() {
    // Not looked up in the scene when unset: the scene is not global, and only a live one counts.
    return mInstance;
}

// Seconds on the game clock, used for the interval between ads. Absence from the app is measured
// with ServiceTime and the app open expiry with localNow, so values from these clocks must not be
// mixed.
float ShowAds::Now() const {
    return static_cast<float>(Time().time);
}

void ShowAds::Awake() {
    services::ServicePump::Of(GetScene());
    if (mInstance && mInstance != this) {
        GetScene().Destroy(&GetObject());
        return;
    }
    mInstance = this;
    // Counting starts at launch, so the first interstitial waits a full interval too: with Awake
    // at 2 s and an interval of 30 s, ShowInterstitialAd does nothing before 32 s.
    lastTimeShowAd = Now();
    primaryAdSettings = PrimaryAdSettings::Settings();
    isShowAdInspector = primaryAdSettings.showAdInspector;
    isUseBackupAdNetwork = primaryAdSettings.useBackupAdNetwork;
    appOpenAdUnitId = primaryAdSettings.androidAppOpenAdUnitID;
    bannerAdUnitId = primaryAdSettings.androidBannerAdUnitID;
    interstitialAdUnitId = primaryAdSettings.androidInterstitialAdUnitID;
    rewardedAdUnitId = primaryAdSettings.androidRewardedAdUnitID;
    if (isUseBackupAdNetwork) {
        const BackupAdSettings& backup = BackupAdSettings::Settings();
        backupAdsGameId = backup.androidGameID;
        backupAdsInterstitialAdUnitId = backup.androidInterstitialAdUnitID;
        backupAdsRewardedAdUnitId = backup.androidRewardedAdUnitID;
    }
}

void ShowAds::Start() {
    // A duplicate that Awake has handed to Destroy may still get here; it must not initialize the
    // networks or subscribe a second time.
    if (mInstance != this) return;
    if (isUseBackupAdNetwork) {
        auto& backup = services::BackupAdNetwork::Get();
        _backupListener =
            std::make_shared<BackupListener>(MakePoster(), backupAdsInterstitialAdUnitId, backupAdsRewardedAdUnitId);
        if (!backup.IsInitialized() && backup.IsSupported()) backup.Initialize(backupAdsGameId, false, _backupListener);
    }
    if (isInitialized) return;
    auto& network = services::PrimaryAdNetwork::Get();
    // Both privacy flags are set before Mediation().Initialize(), so that mediation starts with
    // them in place.
    network.Mediation().SetHasUserConsent(true);
    network.Mediation().SetDoNotSell(true);
    network.Mediation().Initialize();
    network.SetiOSAppPauseOnBackground(true);
    // The configuration is handed over before Initialize, because the completion callback already
    // requests ads. The test device from the settings is added only when the ad inspector is
    // switched on.
    services::RequestConfiguration configuration;
    configuration.testDeviceIds.push_back("SIMULATOR");
    if (isShowAdInspector) configuration.testDeviceIds.push_back(primaryAdSettings.testDeviceId);
    network.SetRequestConfiguration(configuration);
    Poster post = MakePoster();
    network.Initialize([post](const services::InitStatus& status) {
        ThreadLog::Info("Initialization complete.");
        for (const auto& adapter : status.adapters)
            ThreadLog::Info(adapter.state == services::AdapterState::NotReady
                                ? "Adapter: " + adapter.name + " not ready."
                                : "Adapter: " + adapter.name + " is initialized.");
        // The flag travels through the component's queue and the loads through the executor, so
        // their order is not fixed. The load methods do not read the flag and therefore do not
        // depend on it.
        post([](ShowAds& s) { s.isInitialized = true; });
        post.Execute([](ShowAds& s) { s.LoadAppOpenAd(); });
        post.Execute([](ShowAds& s) { s.LoadBannerAd(); });
        post.Execute([](ShowAds& s) { s.LoadInterstitialAd(); });
        post.Execute([](ShowAds& s) { s.LoadRewardedAd(); });
        post.Execute([](ShowAds& s) {
            if (s.isShowAdInspector) s.OpenAdInspector();
        });
    });
    _appStateSubscription = network.AppStates().Subscribe(
        [post](services::AppState state) { post([state](ShowAds& s) { s.OnAppStateChanged(state); }); });
}

void ShowAds::OnAppStateChanged(services::AppState state) {
    engine::Log::Info(std::string("App State is ") + services::ToString(state));
    if (state == services::AppState::Background) {
        // The absence is timed from the latest Background state, and the next Foreground uses it
        // up.
        _backgroundSince = services::ServiceTime::Now();
        return;
    }
    // A Foreground with no Background before it, such as one reported at launch, has no absence to
    // measure and shows no ad.
    if (state != services::AppState::Foreground || !_backgroundSince) return;
    const double away = services::ServiceTime::Now() - *_backgroundSince;
    // Cleared before the length is judged, so that a short absence is not added to a later one and
    // a repeated Foreground cannot count it twice.
    _backgroundSince.reset();
    // A glance at another window is no return to the game: only a real absence earns the ad.
    if (away < AppOpenMinAwaySeconds) {
        engine::Log::Info("App open ad skipped: away " + std::to_string(static_cast<int>(away)) + " s");
        return;
    }
    // The ad is shown later on the executor, so ShowAppOpenAd checks again at that point that it
    // is still available.
    MakePoster().Execute([](ShowAds& s) { s.ShowAppOpenAd(); });
}

void ShowAds::Update() {
    ExecuteOnMainThread->Drain();
}

void ShowAds::OnDestroy() {
    // A duplicate never got past the check in Start, so it has no subscription and no banner to
    // give up, and the comparison below keeps it from clearing the real instance.
    if (_appStateSubscription) services::PrimaryAdNetwork::Get().AppStates().Unsubscribe(_appStateSubscription);
    _appStateSubscription = 0;
    if (bannerView) bannerView->Destroy();
    if (mInstance == this) mInstance = nullptr;
}

// Loading, per format.

void ShowAds::LoadAppOpenAd() {
    // An empty unit ID switches this format off: nothing is requested and IsAppOpenAdAvailable
    // stays false.
    if (appOpenAdUnitId.empty()) return;
    // The old ad is given up before the new one is requested, so no app open ad can be shown until
    // the load succeeds. A failure is logged and leaves the field empty.
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    engine::Log::Info("Requesting App Open ad.");
    Poster post = MakePoster();
    services::PrimaryAdNetwork::Get().LoadAppOpenAd(appOpenAdUnitId, [post](auto ad, auto error) {
        if (error) return ThreadLog::Error("App open ad failed to load with error: " + error->message);
        if (!ad) return ThreadLog::Error("App open ad failed to load.");
        ThreadLog::Info("App Open ad loaded. Please background the app and return.");
        post([ad](ShowAds& s) {
            s.appOpenAd = ad;
            // The lifetime is counted from the moment the posted action runs, on the same localNow
            // clock that IsAppOpenAdAvailable compares with.
            s.appOpenExpireTime = s.localNow() + s.APPOPEN_TIMEOUT;
            s.RegisterAppOpenHandlers(ad);
        });
    });
}

void ShowAds::LoadBannerAd() {
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    engine::Log::Info("Requesting Banner ad.");
    bannerView = services::PrimaryAdNetwork::Get().CreateBannerView(
        bannerAdUnitId, services::AdaptiveBannerSize{engine::Screen::Width()}, services::BannerPosition::Bottom);
    if (!bannerView) return;
    Poster post = MakePoster();
    // The view keeps these handlers, so a shared pointer captured in them would make the view hold
    // itself alive. The weak one lets it go once bannerView is reset.
    std::weak_ptr<services::BannerView> weak = bannerView;
    services::BannerView::Events events;
    events.loaded = [] { ThreadLog::Info("Banner ad loaded."); };
    events.paid = [post, weak](const services::AdValue& value) {
        auto view = weak.lock();
        // Revenue is reported even if the view is already gone, then with an empty response info.
        // The info is read here and copied, so the posted action does not need the view.
        services::ResponseInfo info = view ? view->GetResponseInfo() : services::ResponseInfo{};
        post([value, info](ShowAds& s) { s.ReportRevenue("Track Banner Ad Revenue: ", value, info); });
    };
    // The handlers are attached before Load, so that no event of the first load is missed.
    bannerView->SetEvents(std::move(events));
    bannerView->Load();
}

void ShowAds::LoadInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
    engine::Log::Info("Requesting Interstitial ad.");
    Poster post = MakePoster();
    services::PrimaryAdNetwork::Get().LoadInterstitialAd(interstitialAdUnitId, [post](auto ad, auto error) {
        if (error || !ad) {
            ThreadLog::Error(error ? "Interstitial ad failed to load with error: " + error->message
                                   : std::string("Interstitial ad failed to load."));
            // The failure is posted because the retry starts a routine on the component, which
            // belongs on the main thread.
            post([](ShowAds& s) { s.HandleInterstitialAdFailedToLoad(); });
            return;
        }
        ThreadLog::Info("Interstitial ad loaded.");
        post([ad](ShowAds& s) {
            s.interstitialAd = ad;
            // A successful load resets the wait, so the next run of failures starts again with the
            // shortest one.
            s.timeReloadInterstitial = 0;
            s.RegisterInterstitialHandlers(ad);
        });
    });
}

void ShowAds::LoadRewardedAd() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
    engine::Log::Info("Loading the rewarded ad.");
    Poster post = MakePoster();
    services::PrimaryAdNetwork::Get().LoadRewardedAd(rewardedAdUnitId, [post](auto ad, auto error) {
        if (error || !ad) {
            ThreadLog::Error(error ? "Rewarded ad failed to load with error: " + error->message
                                   : std::string("Rewarded ad failed to load."));
            post([](ShowAds& s) { s.HandleRewardedAdFailedToLoad(); });
            return;
        }
        ThreadLog::Info("Rewarded ad loaded.");
        post([ad](ShowAds& s) {
            s.rewardedAd = ad;
            s.timeReloadRewarded = 0;
            s.RegisterRewardedHandlers(ad);
        });
    });
}

void ShowAds::HandleInterstitialAdFailedToLoad() {
    StartRoutine(IEReloadIntersitialAd());
}

engine::Routine ShowAds::IEReloadIntersitialAd() {
    // The wait grows by 5 s with each failure in a row and stops at 15 s: 5, 10, 15, 15. A
    // successful load sets it back to zero.
    timeReloadInterstitial = std::min(timeReloadInterstitial + 5, 15.0f);
    co_await engine::WaitRealSeconds(timeReloadInterstitial);
    // Another load may have delivered an ad during the wait. Loading again would destroy that ad
    // first, so the retry ends here if it can be shown.
    if (interstitialAd && interstitialAd->CanShowAd()) co_return;
    MakePoster().Execute([](ShowAds& s) { s.LoadInterstitialAd(); });
}

// Replay, hint and skip are sold for a rewarded video: a network that failed once must be asked
// again, or those buttons stay dead for the rest of the session. The wait doubles so that a network
// with nothing to give is not asked every few seconds.
void ShowAds::HandleRewardedAdFailedToLoad() {
    StartRoutine(IEReloadRewardedAd());
}

engine::Routine ShowAds::IEReloadRewardedAd() {
    // Zero marks the first failure since the last successful load and gives the first wait. Each
    // further failure doubles it until the maximum is reached, where it stays.
    timeReloadRewarded =
        timeReloadRewarded <= 0 ? RewardedRetryFirstSeconds : std::min(timeReloadRewarded * 2, RewardedRetryMaxSeconds);
    co_await engine::WaitRealSeconds(timeReloadRewarded);
    // As with the interstitial, an ad that arrived during the wait is kept, because LoadRewardedAd
    // would destroy it before asking for another.
    if (rewardedAd && rewardedAd->CanShowAd()) co_return;
    MakePoster().Execute([](ShowAds& s) { s.LoadRewardedAd(); });
}

// Showing.

void ShowAds::ShowInterstitialAd() {
    MakePoster()([](ShowAds& s) {
        // The interval is checked when the attempt runs, on the game clock of that frame.
        if (s.Now() - s.lastTimeShowAd < GlobalVariable::timerad) return;
        // With an interval of 30 s and the last ad at 100 s, a request at 129 s is dropped without
        // a log line and one at 130 s gets here.
        s.TryShowInterstitial();
    });
}

void ShowAds::ShowInterstitialAdGamePlay() {
    // This path skips the interval check, but a primary ad shown through it still sets
    // lastTimeShowAd and so delays the next ShowInterstitialAd.
    MakePoster()([](ShowAds& s) { s.TryShowInterstitial(); });
}

void ShowAds::TryShowInterstitial() {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        lastTimeShowAd = Now();
        interstitialAd->Show();
    } else if (isUseBackupAdNetwork) {
        BackupAdsShowInterstitialAd();
    } else {
        engine::Log::Error("Interstitial ad is not ready yet.");
    }
}

void ShowAds::ShowRewardedAd(std::shared_ptr<RewardEvent> completeEvent,
                             std::function<void(const std::string&)> unavailable) {
    // Stored before the choice below, because RewardUnavailable takes the callback from this
    // field. A new request replaces the callback of an earlier one.
    onRewardUnavailable = std::move(unavailable);
    if (rewardedAd && rewardedAd->CanShowAd()) {
        lastTimeShowAd = Now();
        // The event has to be in place before Show, since DeliverReward pays out whatever this
        // field holds when the reward is reported.
        onRewardEarnedEvent = std::move(completeEvent);
        Poster post = MakePoster();
        rewardedAd->Show([post] { post([](ShowAds& s) { s.DeliverReward(); }); });
    } else if (isUseBackupAdNetwork) {
        onRewardEarnedEvent = std::move(completeEvent);
        BackupAdsShowRewardedAd();
    } else {
        engine::Log::Error("Rewarded ad is not ready yet.");
        // The new event was never stored on this path. The call also drops an event left from an
        // earlier request, then gives the caller the reason.
        RewardUnavailable("Rewarded ad is not ready yet.");
    }
}

void ShowAds::DeliverReward() {
    // The interval starts again when the reward is earned, not only when the video opened, so an
    // interstitial does not follow straight after a long video.
    lastTimeShowAd = Now();
    // The request has been answered, so a later failure must not tell the same caller that its
    // reward is unavailable.
    onRewardUnavailable = nullptr;
    if (onRewardEarnedEvent) onRewardEarnedEvent->Invoke();
}

void ShowAds::RewardUnavailable(const std::string& reason) {
    // The event is dropped first, so a request that was refused cannot be paid out later.
    onRewardEarnedEvent.reset();
    // The callback is moved out and the field emptied before it is called. It may therefore ask
    // for another rewarded ad at once, and the callback stored by that request survives. The
    // explicit nullptr is needed because a moved-from std::function has no specified content.
    if (auto tell = std::move(onRewardUnavailable)) {
        onRewardUnavailable = nullptr;
        tell(reason);
    }
}

void ShowAds::ShowBannerAd() {
    MakePoster()([](ShowAds& s) {
        // With no banner view, before the first load or after a failed creation, the request has
        // no effect and is not remembered.
        if (s.bannerView) s.bannerView->Show();
    });
}

void ShowAds::HideBannerAd() {
    MakePoster()([](ShowAds& s) {
        if (s.bannerView) s.bannerView->Hide();
    });
}

bool ShowAds::IsAppOpenAdAvailable() const {
    // The ad must exist, be showable and be younger than its timeout; at the exact expiry time it
    // already counts as too old.
    return appOpenAd && appOpenAd->CanShowAd() && localNow() < appOpenExpireTime;
}

void ShowAds::ShowAppOpenAd() {
    if (IsAppOpenAdAvailable())
        appOpenAd->Show();
    else
        engine::Log::Error("AppOpen ad is not ready yet.");
}

void ShowAds::OpenAdInspector() {
    engine::Log::Info("Opening Ad inspector.");
    services::PrimaryAdNetwork::Get().OpenAdInspector([](std::optional<services::AdError> error) {
        if (error)
            ThreadLog::Error("Ad inspector failed to open with error: " + error->message);
        else
            ThreadLog::Info("Ad inspector opened successfully.");
    });
}

void ShowAds::HandleInterstitialAdWatchedEvent(const Poster& post) {
    // The event is posted so that analytics is called on the main thread when Update drains the
    // queue, not on the thread that reported the ad.
    post([](ShowAds&) {
        services::Analytics::Get().LogEvent("Interstitial_Watched");
        engine::Log::Info("Interstitial_Watched");
    });
}

}  // namespace game
