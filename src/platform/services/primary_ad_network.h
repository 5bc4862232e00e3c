#pragma once
// The primary ad network: banner, interstitial, rewarded and app-open ads, paid-impression events,
// an app-state notifier, a main-thread executor and a mediation partner that takes consent flags.
// Callbacks and events may come on any thread, as with a real SDK.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/ad_types.h"

namespace services {

// One loaded full-screen ad (interstitial, rewarded or app-open). It can be shown once.
class FullScreenAd {
public:
    struct Events {
        std::function<void()> opened, closed, impression, clicked;
        std::function<void(const AdError&)> failedToShow;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~FullScreenAd() = default;
    virtual void SetEvents(Events events) = 0;
    virtual bool CanShowAd() const = 0;
    // `onReward` (rewarded ads only) runs when the player has earned the reward.
    virtual void Show(std::function<void()> onReward = {}) = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
};

class BannerView {
public:
    struct Events {
        std::function<void()> loaded, opened, closed;
        std::function<void(const AdError&)> failedToLoad;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~BannerView() = default;
    virtual void SetEvents(Events events) = 0;
    // The network shows the banner as soon as it has loaded.
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
};

// Full screen width, the height the network picks for the current orientation.
struct AdaptiveBannerSize {
    int width = 0;
};
enum class BannerPosition { Bottom };

class AppStateNotifier {
public:
    using Handler = std::function<void(AppState)>;
    virtual ~AppStateNotifier() = default;
    virtual int Subscribe(Handler handler) = 0;  // returns an id for Unsubscribe
    virtual void Unsubscribe(int id) = 0;
};

class MainThreadExecutor {
public:
    virtual ~MainThreadExecutor() = default;
    // Runs `action` on the main thread during a later frame.
    virtual void Execute(std::function<void()> action) = 0;
};

class MediationPartner {
public:
    virtual ~MediationPartner() = default;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void Initialize() = 0;
};

class PrimaryAdNetwork {
public:
    // Either an ad or an error; both empty means the network answered without an ad.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~PrimaryAdNetwork() = default;
    virtual void Initialize(std::function<void(const InitStatus&)> onComplete) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void LoadAppOpenAd(const std::string& unitId, LoadCallback done) = 0;  // portrait
    virtual void LoadInterstitialAd(const std::string& unitId, LoadCallback done) = 0;
    virtual void LoadRewardedAd(const std::string& unitId, LoadCallback done) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdaptiveBannerSize size,
                                                         BannerPosition position) = 0;
    // The ad inspector; `closed` gets an error, or nothing when it opened.
    virtual void OpenAdInspector(std::function<void(std::optional<AdError>)> closed) = 0;
    virtual AppStateNotifier& AppStates() = 0;
    virtual MainThreadExecutor& Executor() = 0;
    virtual MediationPartner& Mediation() = 0;

    static PrimaryAdNetwork& Get();
    static void Use(std::unique_ptr<PrimaryAdNetwork> network);
};

}  // namespace services
