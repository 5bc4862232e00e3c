#pragma once
// The end-of-level screen after a win: saves the progress at once, shows a random title and a
// voice line, brings its buttons in, asks the rate check, and offers the next level, replay, the
// level list, the main menu and share. Next stays inert for its first second.

#include <functional>
#include <random>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "services/cross_ads_panel.h"

namespace game {

class GameController;
class UIController;

class WinPopup : public engine::Component {
public:
    static constexpr float NextInertSeconds = 1.0f;

    engine::Ref<gui::CanvasGroup> container;
    engine::Ref<engine::Object> levelPlay;
    std::vector<engine::Ref<engine::Object>> tittleTextObjs;
    engine::Ref<gui::Button> buttonNext;
    std::vector<engine::Ref<engine::Object>> listButton;
    engine::Ref<CrossAdsEvent> crossAds;
    engine::Ref<engine::Object> replayButton, levelsButton, menuButton, shareButton;

    static void Fields(engine::FieldList<WinPopup>& f);

    engine::Vec3 v{1, 1, 1};
    bool checkoutSelect = false;

    void OnOpen();
    void OnClose();
    void OnClickNextLevel();
    void OnClickRePlay();
    void OnClickSelectLevel();
    void OnClickBackToMainMenu();
    void OnClickButtonShare();

protected:
    void Awake() override;

private:
    // One button flow per opening: a second press while the cover runs would start another.
    bool Leave();
    // Closes the pop-up under the fade and lets `open` load a level; when it did (true), the play
    // screen opens on it, after an interstitial from level 4 on.
    void LeaveForLevel(std::function<bool(GameController&, UIController*)> open);

    bool _leaving = false;
    engine::Vec3 _levelPlayPosition;  // where the scene places the star, for every later opening
    std::mt19937 _random{20240611u};
};

}  // namespace game
