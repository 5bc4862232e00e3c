#pragma once
// The end-of-level screen after a loss. It does not wait for the player: it shows its title and
// the hostage's reaction for a moment, then covers the screen and restarts the level under the
// cover. Level list, skip, replay and main menu flows are there for buttons wired to it.

#include <random>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "services/cross_ads_panel.h"

namespace game {

class LosePopup : public engine::Component {
public:
    static constexpr float RestartDelay = 0.5f;
    static constexpr float ShowSeconds = 0.2f;  // the title fades in over the wait

    engine::Ref<gui::CanvasGroup> container;
    engine::Ref<engine::Object> levelPlay;
    std::vector<engine::Ref<engine::Object>> listButton;
    engine::Ref<CrossAdsEvent> crossAds;
    engine::Ref<gui::Text> titleText;
    std::vector<std::string> tittleTexts{"Oh no!", "Poor fellow!", "What a pity!", "Oops!"};

    static void Fields(engine::FieldList<LosePopup>& f);

    engine::Vec3 v{1, 1, 1};
    bool checkoutSelect = false;

    void OnOpen();
    void OnClose();
    void OnClickSelectLevel();
    void OnClickSkipLevel();
    void OnClickRePlay();
    void OnClickBackToMainMenu();

protected:
    void Awake() override;

private:
    std::mt19937 _random{20240612u};
    engine::Vec3 _levelPlayPosition;  // as the scene places the reaction
};

}  // namespace game
