/*
 * Simulates full-screen ads and banners: the presenter displays them, and the core's worker
 * delivers events after a configured delay. A full-screen Show decides under the lock whether the
 * ad may run, presents it, then queues the opening events; the presenter's close call queues the
 * reward and closed. A banner's Load waits on the worker, asks the core whether the request fills,
 * and sends the display step back to the main thread. Event handlers are copied out under each
 * object's mutex so that none runs while it is held.
 */
#include "platform/services/local_ads.h"

#include "platform/services/ad_presenter.h"
#include "platform/services/service_pump.h"

namespace services {
namespace {
FullScreenKind KindOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return FullScreenKind::Rewarded;
        case AdFormat::AppOpen:
            return FullScreenKind::AppOpen;
        default:
            return FullScreenKind::Interstitial;
    }
}
}  // namespace

LocalFullScreenAd::LocalFullScreenAd(std::weak_ptr<LocalAdCore> core, AdFormat format, std::string unitId)
    : _core(std::move(core)), _format(format), _unitId(std::move(unitId)) {
    // The name is copied now so that GetResponseInfo still works after the core has gone.
    if (auto c = _core.lock()) _networkName = c->settings.name;
}

void LocalFullScreenAd::SetEvents(Events events) {
    std::lock_guard lock(_mutex);
    _events = std::move(events);
}

FullScreenAd::Events LocalFullScreenAd::EventsCopy() const {
    std::lock_guard lock(_mutex);
    return _events;
}

bool LocalFullScreenAd::CanShowAd() const {
    std::lock_guard lock(_mutex);
    return !_shown && !_destroyed;
}

ResponseInfo LocalFullScreenAd::GetResponseInfo() const {
    return {_networkName};
}

void LocalFullScreenAd::Destroy() {
    std::lock_guard lock(_mutex);
    _destroyed = true;
}

void LocalFullScreenAd::Later(std::function<void()> action) {
    if (auto c = _core.lock()) c->worker.After(c->settings.callbackSeconds, std::move(action));
}

void LocalFullScreenAd::Show(std::function<void()> onReward) {
    // Captured by the callbacks below, which keeps the ad alive until they have run even if the
    // game drops it.
    auto self = shared_from_this();
    AdPresenter* presenter = AdPresenter::Current();
    std::string refusal;
    {
        // Checking and marking happen under one lock, so of two Show calls only one can pass.
        // _shown is never reset: an ad object is good for one showing.
        std::lock_guard lock(_mutex);
        if (_destroyed)
            refusal = "The ad was destroyed.";
        else if (_shown)
            refusal = "The ad has already been shown.";
        else if (!presenter)
            refusal = "No screen to show the ad on.";
        else if (presenter->Presenting())
            refusal = "Another ad is on screen.";
        else
            _shown = true;
    }
    if (!refusal.empty()) {
        Later([self, refusal] {
            if (auto f = self->EventsCopy().failedToShow) f(AdError{refusal});
        });
        return;
    }
    auto core = _core.lock();
    if (!core) return;
    const FormatSettings& format = core->settings.Format(_format);
    AdShowing showing{KindOf(_format), _networkName, _unitId, format.adSeconds};
    AdValue value{format.paidMicros, core->settings.currency};
    presenter->PresentFullScreen(showing, [self, onReward = std::move(onReward)](bool watchedToEnd) {
        // Closing a rewarded ad early, or watching an interstitial to its end, gives closed
        // without a reward.
        bool rewarded = watchedToEnd && self->_format == AdFormat::Rewarded;
        self->Later([self, rewarded, onReward] {
            // The reward comes before closed, so a closed handler can already see it granted.
            if (rewarded && onReward) onReward();
            if (auto f = self->EventsCopy().closed) f();
        });
    });
    Later([self, value] {
        Events e = self->EventsCopy();
        if (e.opened) e.opened();
        if (e.impression) e.impression();
        if (e.paid) e.paid(value);
    });
}

LocalBannerView::LocalBannerView(std::weak_ptr<LocalAdCore> core, std::string unitId)
    : _core(std::move(core)), _unitId(std::move(unitId)) {
    if (auto c = _core.lock()) _networkName = c->settings.name;
}

void LocalBannerView::SetEvents(Events events) {
    std::lock_guard lock(_mutex);
    _events = std::move(events);
}

BannerView::Events LocalBannerView::EventsCopy() const {
    std::lock_guard lock(_mutex);
    return _events;
}

ResponseInfo LocalBannerView::GetResponseInfo() const {
    return {_networkName};
}

void LocalBannerView::Load() {
    auto core = _core.lock();
    if (!core) return;
    auto self = shared_from_this();
    AdValue value{core->settings.banner.paidMicros, core->settings.currency};
    std::string failure = core->settings.failureMessage;
    core->worker.After(core->settings.loadSeconds, [self, value, failure] {
        // Locked again because the task does not keep the core alive during the wait.
        auto c = self->_core.lock();
        if (!c) return;
        if (!c->Fills(AdFormat::Banner)) {
            if (auto f = self->EventsCopy().failedToLoad) f(AdError{failure});
            return;
        }
        {
            std::lock_guard lock(self->_mutex);
            self->_loaded = true;
        }
        Events e = self->EventsCopy();
        if (e.loaded) e.loaded();
        // The presenter may be used on the main thread only. Display reads the flags when it runs,
        // so a Hide or Destroy made in the meantime wins.
        MainThread().Enqueue([self] { self->Display(); });
        if (e.paid) e.paid(value);
    });
}

void LocalBannerView::Display() {
    AdPresenter* presenter = AdPresenter::Current();
    if (!presenter) return;
    bool visible;
    {
        std::lock_guard lock(_mutex);
        // Before the first fill this is false even after Show; the banner then appears once Load
        // succeeds, unless it was hidden or destroyed by then.
        visible = _loaded && !_hidden && !_destroyed;
    }
    presenter->SetBanner(visible, _networkName);
}

void LocalBannerView::Show() {
    {
        std::lock_guard lock(_mutex);
        _hidden = false;
    }
    Display();
}

void LocalBannerView::Hide() {
    {
        std::lock_guard lock(_mutex);
        _hidden = true;
    }
    Display();
}

void LocalBannerView::Destroy() {
    {
        std::lock_guard lock(_mutex);
        _destroyed = true;
    }
    Display();
}

}  // namespace services
