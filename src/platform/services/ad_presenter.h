#pragma once
// Where a simulated network puts its ads on screen: the game supplies the full-screen overlay and
// the banner strip. Called on the main thread only.

#include <functional>
#include <string>

namespace services {

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

struct AdShowing {
    FullScreenKind kind = FullScreenKind::Interstitial;
    std::string network;  // shown on the placeholder
    std::string unitId;
    float seconds = 5;  // the countdown
};

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // Shows the ad; `done(watchedToEnd)` runs on the main thread when it closes: true only when the
    // countdown ran out before the player closed it.
    virtual void PresentFullScreen(const AdShowing& ad, std::function<void(bool watchedToEnd)> done) = 0;
    virtual bool Presenting() const = 0;
    virtual void SetBanner(bool visible, const std::string& network) = 0;

    // The one presenter of the running scene, or null.
    static AdPresenter* Current();
    static void Set(AdPresenter* presenter);
};

}  // namespace services
