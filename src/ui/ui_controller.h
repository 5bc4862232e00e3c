#pragma once
// Owner of the screens: decides at start-up between the first level, the level list and the
// main menu, runs the fade that covers every change of screen, owns the main menu with its
// settings group and switches, keeps the play-state flag that gameplay input is gated on, and
// holds the references through which the screens reach each other.

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "services/cross_ads_panel.h"
#include "ui/game_play.h"
#include "ui/list_level.h"
#include "ui/lose_popup.h"
#include "ui/rate_popup.h"
#include "ui/share_panel.h"
#include "ui/tutorial_popup.h"
#include "ui/win_popup.h"

namespace game {

class AdOverlay;

class UIController : public engine::Component {
public:
    enum class State { None = 0, Play = 1 };

    static UIController* instance;
    // A level asked for on the command line: the start-up opens it instead of its own choice.
    static std::optional<int> StartLevelRequest;

    static constexpr float FadeSeconds = 0.45f;
    static constexpr float SettingAnimSeconds = 0.5f;
    static constexpr float CrossAdsDelay = 0.5f;

    engine::Ref<ListLevel> listLevel;
    engine::Ref<WinPopup> winPopup;
    engine::Ref<LosePopup> losePopup;
    engine::Ref<TutorialPopup> tutorialPopup;
    engine::Ref<GamePlay> gamePlay;
    engine::Ref<engine::Object> hintObj, skipObj, layoutGroup, captureCanvasObj, menuObj;
    engine::Ref<gui::CanvasGroup> fadeScreen;  // the full-screen cover of every screen change
    engine::Ref<gui::CanvasGroup> panelPopup;  // the dimming panel behind the rate prompt
    engine::Ref<CrossAdsEvent> crossAds;       // the main menu's cross-promotion slot
    std::vector<engine::Ref<engine::Object>> listSettingButton;
    engine::Ref<gui::Image> musicImage, soundImage;
    engine::Ref<engine::Object> musicEnableSprite, musicDisableSprite, soundEnableSprite, soundDisableSprite;
    engine::Ref<engine::Object> _leftBorder, _RightBorder, _topBorder, _BottomBorder;
    engine::Ref<engine::Object> playButton, levelsButton, settingButton, musicButton, soundButton;
    engine::Ref<RatePopup> ratePopup;
    engine::Ref<SharePanel> sharePanel;
    engine::Ref<AdOverlay> adOverlay;  // the ads on screen: Esc closes one that is up

    static void Fields(engine::FieldList<UIController>& f);

    State currentState = State::None;
    bool settingGroupShowing = false;
    bool isPlaySettingAnim = false;

    // Covers the screen (alpha to 1, in-back), then uncovers it and runs `callback` in the same
    // frame: the new screen is built while the cover starts to lift. The cover catches every press.
    void StartFadeScreen(std::function<void()> callback);
    void EndFadeScreen();
    // Runs `action` under the cover, or at once when there is no UI controller (tools, tests).
    static void UnderFade(std::function<void()> action);
    // After the last level: back to level 1, shown in the level list at its first row.
    void WrapToFirstLevel();
    bool Fading() const { return fadeScreen && fadeScreen->GetObject().ActiveSelf(); }
    void HideMainMenu();
    void BackToMain();
    void OnPlayButtonClick();
    void OnClickSelectLevel();

    void OnSettingButtonClick();
    void ZoomInSetting();
    void ZoomOutSetting();
    void ResetZoomSetting();
    void OnMusicButtonClick();
    void OnSoundButtonClick();
    void UpdateMusicState();
    void UpdateSoundState();

    void FadeInPanel();
    void FadeInPanelForLoading();
    void FadeOutPanel();
    engine::Routine FadeIn(float target, engine::Ref<gui::CanvasGroup> image, float time,
                           std::function<void()> callback);
    engine::Routine FadeOut(engine::Ref<gui::CanvasGroup> image, float time, std::function<void()> onComplete);

    void HandleBorderMultiScreen();

    // The back action of what is open (Esc, the mouse's back button): an open pop-up closes
    // first, then the screen's own back button runs; on the main menu it asks whether to quit,
    // and a second one while that is asked quits. Nothing while the cover runs.
    void OnBackAction();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FitAdsCanvas();
    void ShowSettingGroup(bool showing, const char* animation);
    int _panelRoutine = 0;
};

}  // namespace game
