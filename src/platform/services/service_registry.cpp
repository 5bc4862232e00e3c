// The one instance of each service kind that the game talks to, and the defaults used until the
// program or a test picks its own: the local implementations with their built-in settings.

#include "platform/services/service_registry.h"

#include <memory>

#include "platform/services/ad_network_settings.h"
#include "platform/services/ad_presenter.h"
#include "platform/services/backup_ad_network.h"
#include "platform/services/local_backup_ad_network.h"
#include "platform/services/local_primary_ad_network.h"
#include "platform/services/local_social_sdk.h"
#include "platform/services/primary_ad_network.h"
#include "platform/services/push_messaging.h"
#include "platform/services/remote_config.h"
#include "platform/services/revenue_tracker.h"
#include "platform/services/social_sdk.h"

namespace services {
namespace {

// Each interface type gets its own static slot, empty at first. Returning a reference to the
// pointer lets the functions below fill, replace or clear it.
template <class I>
std::unique_ptr<I>& Slot() {
    static std::unique_ptr<I> current;
    return current;
}

// Calls `make` only when the slot is empty, so a default is built on first use, and again if Get()
// is called after StopServices(). The reference returned is good until that kind is replaced or
// stopped.
template <class I, class Make>
I& GetOr(Make make) {
    auto& slot = Slot<I>();
    if (!slot) slot = make();
    return *slot;
}

template <class I>
void Put(std::unique_ptr<I> next) {
    // A null replacement is ignored and the current instance stays.
    if (!next) return;
    // The old service goes before its successor takes the slot: its threads end first.
    Slot<I>().reset();
    // Move assignment alone would store the new pointer first and delete the old object after it.
    Slot<I>() = std::move(next);
}

// A plain pointer, unlike the slots: the registry does not own the presenter, and StopServices()
// leaves it alone.
AdPresenter*& Presenter() {
    static AdPresenter* current = nullptr;
    return current;
}

}  // namespace

// The default settings are read only if no network was installed with Use() beforehand.
PrimaryAdNetwork& PrimaryAdNetwork::Get() {
    return GetOr<PrimaryAdNetwork>(
        [] { return std::make_unique<LocalPrimaryAdNetwork>(AdNetworkSettings::Defaults().primary); });
}
void PrimaryAdNetwork::Use(std::unique_ptr<PrimaryAdNetwork> network) {
    Put(std::move(network));
}

BackupAdNetwork& BackupAdNetwork::Get() {
    return GetOr<BackupAdNetwork>(
        [] { return std::make_unique<LocalBackupAdNetwork>(AdNetworkSettings::Defaults().backup); });
}
void BackupAdNetwork::Use(std::unique_ptr<BackupAdNetwork> network) {
    Put(std::move(network));
}

RevenueTracker& RevenueTracker::Get() {
    // The default keeps its records in memory; writing them to a file takes a Use() with another
    // tracker.
    return GetOr<RevenueTracker>([] { return std::make_unique<MemoryRevenueTracker>(); });
}
void RevenueTracker::Use(std::unique_ptr<RevenueTracker> tracker) {
    Put(std::move(tracker));
}

RemoteConfig& RemoteConfig::Get() {
    return GetOr<RemoteConfig>([] { return std::make_unique<LocalRemoteConfig>(""); });
}
void RemoteConfig::Use(std::unique_ptr<RemoteConfig> config) {
    Put(std::move(config));
}

PushMessaging& PushMessaging::Get() {
    return GetOr<PushMessaging>(
        [] { return std::make_unique<LocalPushMessaging>("", LocalPushMessaging::Settings{}); });
}
void PushMessaging::Use(std::unique_ptr<PushMessaging> messaging) {
    Put(std::move(messaging));
}

SocialSdk& SocialSdk::Get() {
    return GetOr<SocialSdk>([] { return std::make_unique<LocalSocialSdk>(); });
}
void SocialSdk::Use(std::unique_ptr<SocialSdk> sdk) {
    Put(std::move(sdk));
}

// Destroys the instances one by one, the revenue tracker last, so it outlives the other services.
// Empty slots are passed over, so services that were never used are not created here.
void StopServices() {
    Slot<SocialSdk>().reset();
    Slot<PushMessaging>().reset();
    Slot<RemoteConfig>().reset();
    Slot<BackupAdNetwork>().reset();
    Slot<PrimaryAdNetwork>().reset();
    Slot<RevenueTracker>().reset();
}

// Null until Set() is called. Whoever sets a presenter must clear or replace it before destroying
// it.
AdPresenter* AdPresenter::Current() {
    return Presenter();
}
void AdPresenter::Set(AdPresenter* presenter) {
    Presenter() = presenter;
}

}  // namespace services
