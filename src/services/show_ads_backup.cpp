/*
 * Drives the second ad network: it asks for loads and shows, and turns the network's callbacks
 * into log lines and actions queued for the main thread. Finished initialization queues the first
 * load of both units; a completed show queues the time stamp, the reward if one was earned, and
 * the next load of that unit. One listener serves both units, so the callbacks tell them apart by
 * comparing the unit ID.
 */
#include "services/show_ads_backup.h"

#include "platform/engine/log.h"
#include "platform/services/thread_log.h"

namespace game {

using services::ThreadLog;

void ShowAds::BackupListener::OnInitializationComplete() {
    ThreadLog::Info("Backup ads initialization complete.");
    _post([](ShowAds& s) { s.BackupAdsLoadAd(); });
}

void ShowAds::BackupListener::OnInitializationFailed(services::BackupInitError error, const std::string& message) {
    ThreadLog::Error(std::string("Backup ads initialization failed: ") + services::ToString(error) + " - " + message);
}

void ShowAds::BackupListener::OnAdLoaded(const std::string& unitId) {
    ThreadLog::Info("Ad Loaded: " + unitId);
}

void ShowAds::BackupListener::OnAdFailedToLoad(const std::string& unitId, services::BackupLoadError error,
                                               const std::string& message) {
    ThreadLog::Error("Error loading Ad Unit " + unitId + ": " + services::ToString(error) + " - " + message);
}

void ShowAds::BackupListener::OnShowStart(const std::string& unitId) {
    // Only the interstitial unit counts as an interstitial view. The call may run on this thread
    // because it is given the poster instead of a ShowAds.
    if (unitId == _interstitialUnit) HandleInterstitialAdWatchedEvent(_post);
}

void ShowAds::BackupListener::OnShowClick(const std::string&) {}

void ShowAds::BackupListener::OnShowFailure(const std::string& unitId, services::BackupShowError error,
                                            const std::string& message) {
    ThreadLog::Error("Error showing Ad Unit " + unitId + ": " + services::ToString(error) + " - " + message);
    // Only a rewarded show has a caller waiting for an answer, so an interstitial failure ends
    // with the log line. The message is captured by value because the action runs after this call
    // has returned.
    if (unitId == _rewardedUnit) _post([message](ShowAds& s) { s.RewardUnavailable(message); });
}

void ShowAds::BackupListener::OnShowComplete(const std::string& unitId, services::ShowCompletionState state) {
    // A rewarded video closed early arrives with another state: no reward is delivered, but the
    // time is still stamped and the unit is loaded again.
    bool rewarded = unitId == _rewardedUnit && state == services::ShowCompletionState::Completed;
    if (rewarded) ThreadLog::Info("Backup rewarded ad completed: " + unitId);
    bool interstitial = unitId == _interstitialUnit, rewardedUnit = unitId == _rewardedUnit;
    _post([rewarded, interstitial, rewardedUnit, unitId](ShowAds& s) {
        s.lastTimeShowAd = s.Now();
        // The reward and the reload are each queued as an action of their own, after the time
        // stamp is set.
        if (rewarded) s.MakePoster()([](ShowAds& self) { self.DeliverReward(); });
        if (interstitial || rewardedUnit)
            s.MakePoster()(
                [unitId](ShowAds& self) { services::BackupAdNetwork::Get().Load(unitId, self._backupListener); });
    });
}

void ShowAds::BackupAdsLoadAd() {
    engine::Log::Info("Loading backup ads.");
    auto& backup = services::BackupAdNetwork::Get();
    backup.Load(backupAdsInterstitialAdUnitId, _backupListener);
    backup.Load(backupAdsRewardedAdUnitId, _backupListener);
}

// Neither looks whether the unit reported itself loaded: a unit that is not ready fails to show.
void ShowAds::BackupAdsShowInterstitialAd() {
    engine::Log::Info("Showing backup interstitial ad: " + backupAdsInterstitialAdUnitId);
    // Stamped when the show is requested and again in OnShowComplete, so after a completed ad the
    // interval counts from its end.
    lastTimeShowAd = Now();
    services::BackupAdNetwork::Get().Show(backupAdsInterstitialAdUnitId, _backupListener);
}

// Grants nothing itself: the outcome comes back through the listener, as DeliverReward after a
// completed video or RewardUnavailable after a failed show.
void ShowAds::BackupAdsShowRewardedAd() {
    engine::Log::Info("Showing backup rewarded ad: " + backupAdsRewardedAdUnitId);
    lastTimeShowAd = Now();
    services::BackupAdNetwork::Get().Show(backupAdsRewardedAdUnitId, _backupListener);
}

}  // namespace game
