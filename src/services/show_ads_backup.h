#pragma once
// ShowAds as the second network's listener. Calls come on the network's thread; each logs and
// hands its work to ShowAds on the main thread.

#include "platform/services/backup_ad_network.h"
#include "services/show_ads.h"

namespace game {

class ShowAds::BackupListener : public services::BackupAdListener {
public:
    BackupListener(Poster post, std::string interstitialUnit, std::string rewardedUnit)
        : _post(std::move(post)),
          _interstitialUnit(std::move(interstitialUnit)),
          _rewardedUnit(std::move(rewardedUnit)) {}

    void OnInitializationComplete() override;
    void OnInitializationFailed(services::BackupInitError error, const std::string& message) override;
    void OnAdLoaded(const std::string& unitId) override;
    void OnAdFailedToLoad(const std::string& unitId, services::BackupLoadError error,
                          const std::string& message) override;
    void OnShowStart(const std::string& unitId) override;
    void OnShowClick(const std::string& unitId) override;
    void OnShowFailure(const std::string& unitId, services::BackupShowError error, const std::string& message) override;
    void OnShowComplete(const std::string& unitId, services::ShowCompletionState state) override;

private:
    const Poster _post;
    const std::string _interstitialUnit, _rewardedUnit;
};

}  // namespace game
