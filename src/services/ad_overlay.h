#pragma once
// The simulated networks' ads on screen, in the game's style: a full-screen card with a countdown
// and a close button (CloseAdButton), and the banner strip at the bottom. It sits on its own
// canvas above the game's UI and swallows every press while an ad is up. The game is paused while
// a full-screen ad is up. The countdown runs on real time; an ad counts as watched only when it ran
// out before the player closed it.

#include <functional>
#include <string>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/services/ad_presenter.h"

namespace gui {
class Text;
}

namespace game {

class AdOverlay : public engine::Component, public services::AdPresenter {
public:
    static constexpr const char* CloseButtonName = "CloseAdButton";
    static constexpr float BannerHeight = 150;  // in the canvas's units
    static constexpr const char* PauseReason = "ad";

    void PresentFullScreen(const services::AdShowing& ad, std::function<void(bool)> done) override;
    bool Presenting() const override { return static_cast<bool>(_done); }
    void SetBanner(bool visible, const std::string& network) override;

    // The player's close: no reward.
    void Close() { Finish(false); }
    float Remaining() const { return _remaining; }

    static void Fields(engine::FieldList<AdOverlay>&) {}

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void Finish(bool watchedToEnd);
    void ShowCountdown();
    void KeepBannerAtTheBottom();

    engine::Ref<engine::Object> _fullScreen, _banner;
    engine::Ref<gui::Text> _title, _network, _countdown, _bannerText;
    services::FullScreenKind _kind = services::FullScreenKind::Interstitial;
    std::function<void(bool)> _done;
    float _remaining = 0;
    int _shownSeconds = -1;
};

}  // namespace game
