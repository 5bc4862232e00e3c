/*
 * Simulates the backup network: requests wait on a worker for the configured delay, then answer
 * through the listener. Initialize sets _initialized, Load marks the unit in _loaded, and Show
 * uses up that mark before handing the ad to the presenter. _mutex guards these flags, the load
 * counters and the random generator, and it is not held while a listener is called. The settings
 * are read without it in places because nothing here changes them.
 */
#include "platform/services/local_backup_ad_network.h"

#include <algorithm>
#include <cctype>

#include "platform/services/ad_presenter.h"

namespace services {

// The generator is seeded from the member, since the parameter has been moved from by then;
// _settings must therefore be declared before _random.
LocalBackupAdNetwork::LocalBackupAdNetwork(NetworkSettings settings)
    : _settings(std::move(settings)), _random(_settings.seed) {}

LocalBackupAdNetwork::~LocalBackupAdNetwork() {
    // Queued tasks hold a plain this pointer, so the worker has to stop before the members go
    // away.
    _worker.Stop();
}

bool LocalBackupAdNetwork::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

// The id alone decides: "Main_Rewarded" is rewarded, and an id without that word counts as
// interstitial.
AdFormat LocalBackupAdNetwork::FormatOf(const std::string& unitId) const {
    std::string lower = unitId;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("rewarded") != std::string::npos ? AdFormat::Rewarded : AdFormat::Interstitial;
}

bool LocalBackupAdNetwork::Fills(AdFormat format) {
    std::lock_guard lock(_mutex);
    const FormatSettings& f = _settings.Format(format);
    // Counts requests per format, failed ones included: with failFirst 2, calls 0 and 1 fail and
    // call 2 is the first that fill decides.
    int n = _loads[static_cast<int>(format)]++;
    if (n < f.failFirst) return false;
    if (f.fill >= 1) return true;
    return std::uniform_real_distribution<double>(0, 1)(_random) < f.fill;
}

void LocalBackupAdNetwork::Initialize(const std::string& gameId, bool, std::shared_ptr<BackupAdListener> listener) {
    bool fails = _settings.initFails || gameId.empty();
    _worker.After(_settings.initSeconds, [this, fails, gameId, listener] {
        if (!listener) return;
        if (fails) {
            // An empty game id is reported as InvalidArgument even when initFails is set too.
            listener->OnInitializationFailed(
                gameId.empty() ? BackupInitError::InvalidArgument : BackupInitError::InternalError,
                gameId.empty() ? "No game id." : "Initialization failed by its settings.");
            return;
        }
        {
            std::lock_guard lock(_mutex);
            _initialized = true;
        }
        listener->OnInitializationComplete();
    });
}

void LocalBackupAdNetwork::Load(const std::string& unitId, std::shared_ptr<BackupAdListener> listener) {
    _worker.After(_settings.loadSeconds, [this, unitId, listener] {
        if (!listener) return;
        // Checked when the delay ends, not when Load is called, so a Load issued during
        // initialisation can still succeed.
        if (!IsInitialized()) {
            listener->OnAdFailedToLoad(unitId, BackupLoadError::InitializeFailed, "The network is not initialised.");
            return;
        }
        if (!Fills(FormatOf(unitId))) {
            listener->OnAdFailedToLoad(unitId, BackupLoadError::NoFill, _settings.failureMessage);
            return;
        }
        {
            std::lock_guard lock(_mutex);
            _loaded[unitId] = true;
        }
        listener->OnAdLoaded(unitId);
    });
}

void LocalBackupAdNetwork::Show(const std::string& unitId, std::shared_ptr<BackupAdListener> listener) {
    // Only queues the report, which lets the checks below call it while holding _mutex: the
    // listener runs later, without the lock.
    auto fail = [this, unitId, listener](BackupShowError e, std::string message) {
        _worker.After(_settings.callbackSeconds, [unitId, listener, e, message] {
            if (listener) listener->OnShowFailure(unitId, e, message);
        });
    };
    AdPresenter* presenter = AdPresenter::Current();
    {
        std::lock_guard lock(_mutex);
        if (!_initialized) return fail(BackupShowError::NotInitialized, "The network is not initialised.");
        // A unit never loaded gets a false entry here and is refused like one already used.
        if (!_loaded[unitId]) return fail(BackupShowError::NotReady, "Placement " + unitId + " is not ready.");
        if (!presenter) return fail(BackupShowError::InternalError, "No screen to show the ad on.");
        if (presenter->Presenting()) return fail(BackupShowError::AlreadyShowing, "Another ad is on screen.");
        // One load pays for one show; the unit needs a new Load afterwards.
        _loaded[unitId] = false;
    }
    AdFormat format = FormatOf(unitId);
    AdShowing showing{format == AdFormat::Rewarded ? FullScreenKind::Rewarded : FullScreenKind::Interstitial,
                      _settings.name, unitId, _settings.Format(format).adSeconds};
    presenter->PresentFullScreen(showing, [this, unitId, listener](bool watchedToEnd) {
        ShowCompletionState state = watchedToEnd ? ShowCompletionState::Completed : ShowCompletionState::Skipped;
        _worker.After(_settings.callbackSeconds, [unitId, listener, state] {
            if (listener) listener->OnShowComplete(unitId, state);
        });
    });
    _worker.After(_settings.callbackSeconds, [unitId, listener] {
        if (listener) listener->OnShowStart(unitId);
    });
}

}  // namespace services
