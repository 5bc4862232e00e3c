/*
 * Simulates an ad SDK on one worker thread: requests return at once and their callbacks run on
 * that thread after a delay taken from the settings. The load methods for the three full-screen
 * formats meet in one private Load, which asks LocalAdCore::Fills for the outcome and answers with
 * either an ad or an error. Focus changes cross the same thread on their way to subscribers.
 * Settings, load counters and the worker sit in a shared core, which queued loads and the notifier
 * hold weakly so that they do not keep it alive.
 */
#include "platform/services/local_primary_ad_network.h"

#include <atomic>
#include <map>

#include "platform/services/app_focus.h"
#include "platform/services/local_ads.h"
#include "platform/services/service_pump.h"

namespace services {

// Counts the load first, then decides. With failFirst 2, the loads numbered 0 and 1 of a format
// fail and number 2 goes on to the fill rate. The counter belongs to the format, so different unit
// ids of one format share it.
bool LocalAdCore::Fills(AdFormat format) {
    std::lock_guard lock(mutex);
    const FormatSettings& f = settings.Format(format);
    int n = loads[static_cast<int>(format)]++;
    if (n < f.failFirst) return false;
    // A full rate returns before drawing, so it uses up no random number. Otherwise the draw lies
    // in [0, 1): a rate of 0 never fills, and at 0.3 a draw of 0.25 fills while 0.3 does not.
    if (f.fill >= 1) return true;
    return std::uniform_real_distribution<double>(0, 1)(random) < f.fill;
}

// Focus changes reach the subscribers on the network's thread, as a real SDK reports them.
class LocalPrimaryAdNetwork::Notifier : public AppStateNotifier {
public:
    explicit Notifier(std::weak_ptr<LocalAdCore> core) : _core(std::move(core)) {
        _focusId = AppFocus::Listen([this](AppState state) { Report(state); });
    }
    ~Notifier() override { AppFocus::Forget(_focusId); }

    // Ids count up from 1 and are not reused, so a stale id cannot remove a later subscriber.
    int Subscribe(Handler handler) override {
        std::lock_guard lock(_mutex);
        int id = _next++;
        _handlers.emplace(id, std::move(handler));
        return id;
    }
    void Unsubscribe(int id) override {
        std::lock_guard lock(_mutex);
        _handlers.erase(id);
    }

private:
    void Report(AppState state) {
        auto core = _core.lock();
        if (!core) return;
        // The action captures this, so the notifier has to outlive every action still queued on
        // the worker.
        core->worker.After(core->settings.callbackSeconds, [this, state] {
            // Handlers run from a copy with the lock released, because Subscribe and Unsubscribe
            // take the same mutex and a handler may call them. One removed after the copy is made
            // still hears this change.
            std::vector<Handler> copy;
            {
                std::lock_guard lock(_mutex);
                for (auto& [id, h] : _handlers) copy.push_back(h);
            }
            for (auto& h : copy) h(state);
        });
    }

    std::weak_ptr<LocalAdCore> _core;
    std::mutex _mutex;
    int _next = 1;
    int _focusId = 0;
    std::map<int, Handler> _handlers;
};

class LocalPrimaryAdNetwork::QueueExecutor : public MainThreadExecutor {
public:
    // Hands the action over instead of calling it, so the caller's thread never runs it here.
    void Execute(std::function<void()> action) override { MainThread().Enqueue(std::move(action)); }
};

// Keeps the flags as separate atomics, so the setters need no lock. It has no link to the core, so
// consent changes neither delays nor fill.
class LocalPrimaryAdNetwork::Partner : public MediationPartner {
public:
    void SetHasUserConsent(bool consent) override { _consent = consent; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
    void Initialize() override { _initialized = true; }

private:
    std::atomic<bool> _consent{false}, _doNotSell{false}, _initialized{false};
};

// The notifier is built from _core, so _core must stay declared before it in the class: members
// initialise in declaration order.
LocalPrimaryAdNetwork::LocalPrimaryAdNetwork(NetworkSettings settings)
    : _core(std::make_shared<LocalAdCore>(std::move(settings))),
      _notifier(std::make_unique<Notifier>(_core)),
      _executor(std::make_unique<QueueExecutor>()),
      _partner(std::make_unique<Partner>()) {}

// The worker stops first: its actions reach the notifier and the core, which must still be there.
LocalPrimaryAdNetwork::~LocalPrimaryAdNetwork() {
    // Stopped explicitly, because a shared pointer locked elsewhere could keep the core, and with
    // it the worker, alive past this destructor.
    _core->worker.Stop();
    _notifier.reset();
}

void LocalPrimaryAdNetwork::Initialize(std::function<void(const InitStatus&)> onComplete) {
    InitStatus status{_core->settings.adapters};
    _core->worker.After(_core->settings.initSeconds, [onComplete, status] {
        if (onComplete) onComplete(status);
    });
}

void LocalPrimaryAdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
    std::lock_guard lock(_mutex);
    _configuration = configuration;
}

RequestConfiguration LocalPrimaryAdNetwork::Configuration() const {
    std::lock_guard lock(_mutex);
    return _configuration;
}

void LocalPrimaryAdNetwork::SetiOSAppPauseOnBackground(bool) {}  // desktops do not pause for ads

// The action holds the core weakly and carries its own copy of the failure text. If the core is
// gone by the time the delay ends, the callback is not called at all.
void LocalPrimaryAdNetwork::Load(AdFormat format, const std::string& unitId, LoadCallback done) {
    std::weak_ptr<LocalAdCore> weak = _core;
    std::string failure = _core->settings.failureMessage;
    _core->worker.After(_core->settings.loadSeconds, [weak, format, unitId, done, failure] {
        auto core = weak.lock();
        // Checked before Fills, so a load without a callback does not advance the counter that
        // failFirst is compared with.
        if (!core || !done) return;
        if (core->Fills(format))
            done(std::make_shared<LocalFullScreenAd>(weak, format, unitId), std::nullopt);
        else
            done(nullptr, AdError{failure});
    });
}

// The public loads differ only in the format, which selects the settings and the counter used in
// Fills.
void LocalPrimaryAdNetwork::LoadAppOpenAd(const std::string& unitId, LoadCallback done) {
    Load(AdFormat::AppOpen, unitId, std::move(done));
}
void LocalPrimaryAdNetwork::LoadInterstitialAd(const std::string& unitId, LoadCallback done) {
    Load(AdFormat::Interstitial, unitId, std::move(done));
}
void LocalPrimaryAdNetwork::LoadRewardedAd(const std::string& unitId, LoadCallback done) {
    Load(AdFormat::Rewarded, unitId, std::move(done));
}

// Size and position are ignored; only the unit id and the core reach the view.
std::shared_ptr<BannerView> LocalPrimaryAdNetwork::CreateBannerView(const std::string& unitId, AdaptiveBannerSize,
                                                                    BannerPosition) {
    return std::make_shared<LocalBannerView>(_core, unitId);
}

void LocalPrimaryAdNetwork::OpenAdInspector(std::function<void(std::optional<AdError>)> closed) {
    // The local network has nothing to inspect beyond its settings file: it opens and closes at once.
    _core->worker.After(_core->settings.callbackSeconds, [closed] {
        if (closed) closed(std::nullopt);
    });
}

// The network owns the notifier, executor and partner, so references from these getters end with
// it.
AppStateNotifier& LocalPrimaryAdNetwork::AppStates() {
    return *_notifier;
}
MainThreadExecutor& LocalPrimaryAdNetwork::Executor() {
    return *_executor;
}
MediationPartner& LocalPrimaryAdNetwork::Mediation() {
    return *_partner;
}

}  // namespace services
