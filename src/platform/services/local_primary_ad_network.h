#pragma once
// The primary ad network we ship: a simulation that behaves like a real SDK. It initialises and
// loads after a latency, fills by its settings, answers on its own thread, and shows its ads
// through the game's AdPresenter.

#include <memory>
#include <mutex>
#include <random>
#include <vector>

#include "platform/services/ad_network_settings.h"
#include "platform/services/primary_ad_network.h"
#include "platform/services/timer_thread.h"

namespace services {

// What the network's ads share with it; they keep it weakly, so an ad outliving its network does
// nothing rather than touch a thread that is gone.
struct LocalAdCore {
    explicit LocalAdCore(NetworkSettings s) : settings(std::move(s)), random(settings.seed) {}
    const NetworkSettings settings;
    std::mutex mutex;
    std::mt19937 random;
    int loads[4] = {};  // per AdFormat
    TimerThread worker;

    // Whether this load of the format fills, by failFirst and the fill rate.
    bool Fills(AdFormat format);
};

class LocalPrimaryAdNetwork : public PrimaryAdNetwork {
public:
    explicit LocalPrimaryAdNetwork(NetworkSettings settings);
    ~LocalPrimaryAdNetwork() override;

    void Initialize(std::function<void(const InitStatus&)> onComplete) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void SetiOSAppPauseOnBackground(bool pause) override;
    void LoadAppOpenAd(const std::string& unitId, LoadCallback done) override;
    void LoadInterstitialAd(const std::string& unitId, LoadCallback done) override;
    void LoadRewardedAd(const std::string& unitId, LoadCallback done) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdaptiveBannerSize size,
                                                 BannerPosition position) override;
    void OpenAdInspector(std::function<void(std::optional<AdError>)> closed) override;
    AppStateNotifier& AppStates() override;
    MainThreadExecutor& Executor() override;
    MediationPartner& Mediation() override;

    RequestConfiguration Configuration() const;

private:
    void Load(AdFormat format, const std::string& unitId, LoadCallback done);

    class Notifier;
    class QueueExecutor;
    class Partner;

    std::shared_ptr<LocalAdCore> _core;
    std::unique_ptr<Notifier> _notifier;
    std::unique_ptr<QueueExecutor> _executor;
    std::unique_ptr<Partner> _partner;
    mutable std::mutex _mutex;
    RequestConfiguration _configuration;
};

}  // namespace services
