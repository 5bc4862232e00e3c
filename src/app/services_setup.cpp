/*
 * Installs the process-wide services in one pass, from the command line options and the data and
 * assets folders. The transport, offline switch, clock mode and data folder are set before any
 * service object is built. One ad settings file then feeds more than the ad networks: its latency
 * and dependency values also shape push messaging, the social service and remote configuration.
 */
#include "app/services_setup.h"

#include "platform/engine/log.h"
#include "platform/files/safe_file.h"
#include "platform/services/ad_network_settings.h"
#include "platform/services/analytics.h"
#include "platform/services/curl/curl_transport.h"
#include "platform/services/folders.h"
#include "platform/services/http_client.h"
#include "platform/services/link_opener.h"
#include "platform/services/local_backup_ad_network.h"
#include "platform/services/local_primary_ad_network.h"
#include "platform/services/local_social_sdk.h"
#include "platform/services/push_messaging.h"
#include "platform/services/remote_config.h"
#include "platform/services/revenue_tracker.h"
#include "platform/services/service_time.h"
#include "platform/services/video_module.h"

namespace app {

void SetUpServices(const Options& options, const std::filesystem::path& dataFolder,
                   const std::filesystem::path& assetsFolder) {
    services::curl::Install();
    services::video_module::UseOnFirstUse();
    services::Network::SetOffline(options.offline);
    // Headless runs go as fast as they can: the services answer by the game's frames, not the wall clock.
    services::ServiceTime::SetDriven(options.headless);
    services::Folders::SetData(dataFolder);
    // A path given in the options is used as it stands, not joined to the assets folder; only an
    // empty option selects the bundled settings file.
    std::filesystem::path adsFile =
        options.ads.empty() ? assetsFolder / "settings" / "ad_networks.json" : std::filesystem::path(options.ads);
    services::AdNetworkSettings ads = services::AdNetworkSettings::LoadFile(adsFile);
    services::PrimaryAdNetwork::Use(std::make_unique<services::LocalPrimaryAdNetwork>(ads.primary));
    services::BackupAdNetwork::Use(std::make_unique<services::LocalBackupAdNetwork>(ads.backup));
    services::Analytics::Use(std::make_unique<services::JsonLinesAnalytics>(dataFolder / "analytics.jsonl"));
    services::RevenueTracker::Use(std::make_unique<services::JsonLinesRevenueTracker>(dataFolder / "revenue.jsonl"));

    std::filesystem::path inbox = dataFolder / "inbox";
    std::string error;
    // The inbox is tried only once the data folder is open, and both steps write their reason into
    // the same error text. A failure is logged and setup goes on, so push messaging is still
    // installed with that inbox path.
    files::SafeFolder data = files::SafeFolder::Open(dataFolder, true, error);
    if (!data.IsOpen() || !data.Sub("inbox", true, error).IsOpen())
        engine::Log::Error("PUSH: cannot make the inbox folder: " + error);
    services::LocalPushMessaging::Settings push;
    push.dependencyStatus = ads.dependencyStatus;
    push.latencySeconds = ads.servicesLatencySeconds;
    services::PushMessaging::Use(std::make_unique<services::LocalPushMessaging>(inbox, push));
    services::SocialSdk::Use(std::make_unique<services::LocalSocialSdk>(ads.servicesLatencySeconds));

    // Same rule as for the ad settings: an empty option means the bundled file, anything else is
    // passed on unchanged.
    std::string source = options.remoteConfig.empty() ? (assetsFolder / "settings" / "remote_config.json").string()
                                                      : options.remoteConfig;
    services::RemoteConfig::Use(std::make_unique<services::LocalRemoteConfig>(source, ads.servicesLatencySeconds));

    // At a window a page opens in the system's browser, handed over with no shell.
    if (!options.headless) services::LinkOpener::UseDesktop();
}

}  // namespace app
