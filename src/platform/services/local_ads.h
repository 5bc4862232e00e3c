/*
 * Declares two ad objects that hold only a weak link to the network core, so an ad kept by the
 * game does not prolong the core's life. Both must be owned by a shared_ptr, because Show and Load
 * call shared_from_this to stay alive in pending callbacks. The mutex is needed since events are
 * delivered from the worker while the game calls in from its own thread.
 */
#pragma once
// The ads of the local primary network: a full-screen ad shown once through the presenter, and
// the banner strip. Private to the local network.

#include <memory>
#include <mutex>

#include "platform/services/local_primary_ad_network.h"

namespace services {

class LocalFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(std::weak_ptr<LocalAdCore> core, AdFormat format, std::string unitId);

    void SetEvents(Events events) override;
    bool CanShowAd() const override;
    void Show(std::function<void()> onReward) override;
    // Only bars later shows; an ad already on screen stays and still reports its closing.
    void Destroy() override;
    ResponseInfo GetResponseInfo() const override;

private:
    Events EventsCopy() const;
    void Later(std::function<void()> action);

    std::weak_ptr<LocalAdCore> _core;
    const AdFormat _format;
    const std::string _unitId;
    std::string _networkName;
    mutable std::mutex _mutex;
    Events _events;
    bool _shown = false;
    bool _destroyed = false;
};

class LocalBannerView : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(std::weak_ptr<LocalAdCore> core, std::string unitId);

    void SetEvents(Events events) override;
    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    ResponseInfo GetResponseInfo() const override;

private:
    Events EventsCopy() const;
    void Display();  // main thread

    std::weak_ptr<LocalAdCore> _core;
    const std::string _unitId;
    std::string _networkName;
    mutable std::mutex _mutex;
    Events _events;
    bool _loaded = false;
    // Starts false, so a banner appears as soon as it loads, with no call to Show.
    bool _hidden = false;
    bool _destroyed = false;
};

}  // namespace services
