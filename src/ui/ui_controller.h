#pragma once
// Owner of the screens: decides at start-up between the first level, the level list and the
// main menu, keeps the play-state flag that gameplay input is gated on, and holds the
// references through which the screens reach each other.

#include <functional>

#include "platform/engine/field_list.h"
#include "platform/render/shape_renderer.h"
#include "ui/popups.h"

namespace game {

class UIController : public engine::Component {
public:
    enum class State { None = 0, Play = 1 };

    static UIController* instance;

    engine::Ref<WinPopup> winPopup;
    engine::Ref<LosePopup> losePopup;
    engine::Ref<TutorialPopup> tutorialPopup;
    engine::Ref<GamePlay> gamePlay;
    engine::Ref<engine::Object> hintObj;
    engine::Ref<engine::Object> skipObj;
    engine::Ref<engine::Object> layoutGroup;
    engine::Ref<engine::Object> menuObj;
    engine::Ref<engine::Object> listLevelObj;
    engine::Ref<engine::Object> _leftBorder, _RightBorder, _topBorder, _BottomBorder;
    engine::Ref<render::ShapeRenderer> fadeScreen;  // the full-screen cover of every screen change
    engine::Ref<gui::Button> playButton;             // the main menu's play button

    State currentState = State::None;

    static void Fields(engine::FieldList<UIController>& f) {
        f.Add("winPopup", &UIController::winPopup).Add("losePopup", &UIController::losePopup);
        f.Add("tutorialPopup", &UIController::tutorialPopup).Add("gamePlay", &UIController::gamePlay);
        f.Add("hintObj", &UIController::hintObj).Add("skipObj", &UIController::skipObj);
        f.Add("layoutGroup", &UIController::layoutGroup).Add("menuObj", &UIController::menuObj);
        f.Add("listLevel", &UIController::listLevelObj);
        f.Add("_leftBorder", &UIController::_leftBorder).Add("_RightBorder", &UIController::_RightBorder);
        f.Add("_topBorder", &UIController::_topBorder).Add("_BottomBorder", &UIController::_BottomBorder);
        f.Add("fadeScreen", &UIController::fadeScreen).Add("playButton", &UIController::playButton);
    }

    static constexpr float FadeSeconds = 0.45f;

    // Covers the screen (alpha to 1, in-back), then uncovers it and runs `callback` in the same
    // frame: the new screen is built while the cover starts to lift.
    void StartFadeScreen(std::function<void()> callback);
    // Lifts the cover (alpha to 0, out-back) and switches it off.
    void EndFadeScreen();
    void HideMainMenu();
    // Main menu play: under the fade, the current level loads and the gameplay screen opens.
    void OnPlayButtonClick();
    // Places the four borders on the middles of the screen edges.
    void HandleBorderMultiScreen();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
