#pragma once
// The second ad network we ship, simulated like the primary one: units load after a latency by
// the fill rate, a unit shows once per load through the game's AdPresenter, and the listener hears
// about everything on the network's own thread.

#include <map>
#include <memory>
#include <mutex>
#include <random>

#include "platform/services/ad_network_settings.h"
#include "platform/services/backup_ad_network.h"
#include "platform/services/timer_thread.h"

namespace services {

class LocalBackupAdNetwork : public BackupAdNetwork {
public:
    explicit LocalBackupAdNetwork(NetworkSettings settings);
    ~LocalBackupAdNetwork() override;

    bool IsInitialized() const override;
    bool IsSupported() const override { return _settings.supported; }
    void Initialize(const std::string& gameId, bool testMode, std::shared_ptr<BackupAdListener> listener) override;
    void Load(const std::string& unitId, std::shared_ptr<BackupAdListener> listener) override;
    void Show(const std::string& unitId, std::shared_ptr<BackupAdListener> listener) override;

private:
    // Units named "...Rewarded..." (any case) play as rewarded ads, the others as interstitials.
    AdFormat FormatOf(const std::string& unitId) const;
    bool Fills(AdFormat format);

    const NetworkSettings _settings;
    mutable std::mutex _mutex;
    std::mt19937 _random;
    int _loads[4] = {};
    bool _initialized = false;
    std::map<std::string, bool> _loaded;  // unit -> ready to show
    TimerThread _worker;
};

}  // namespace services
