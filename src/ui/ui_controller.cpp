/*
 * Chooses the opening screen in Start and afterwards moves between screens, mostly under a fade.
 * StartFadeScreen raises the cover, then EndFadeScreen begins to lift it while the callback swaps
 * the screens. The cover's active state doubles as the busy flag that makes the back action wait.
 * Other screens reach the controller through the static instance, which is set in Awake and
 * cleared in OnDestroy. The settings group and the dimming panel each keep their own state, so a
 * new animation does not collide with a running one.
 */
#include "ui/ui_controller.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "core/game_controller.h"
#include "core/utility.h"
#include "platform/engine/log.h"
#include "platform/render/camera.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/tween_animation.h"
#include "save/section_settings.h"
#include "services/ad_overlay.h"
#include "ui/base_button.h"
#include "ui/quit_popup.h"
#include "ui/rate_popup.h"
#include "ui/share_panel.h"

namespace game {

UIController* UIController::instance = nullptr;
std::optional<int> UIController::StartLevelRequest;

void UIController::Awake() {
    // The first controller keeps the role; a second one waking later does not replace it.
    if (!instance) instance = this;
    BaseButton::Wire(
        playButton.Get(), [this] { OnPlayButtonClick(); }, "the main menu");
    BaseButton::Wire(
        levelsButton.Get(), [this] { OnClickSelectLevel(); }, "the main menu");
    BaseButton::Wire(
        settingButton.Get(), [this] { OnSettingButtonClick(); }, "the main menu");
    BaseButton::Wire(
        musicButton.Get(), [this] { OnMusicButtonClick(); }, "the main menu");
    BaseButton::Wire(
        soundButton.Get(), [this] { OnSoundButtonClick(); }, "the main menu");
}

void UIController::OnDestroy() {
    // Only the registered controller clears the pointer, so destroying another one leaves it in
    // place.
    if (instance == this) instance = nullptr;
}

namespace {

SoundManager* Sound() {
    return SoundManager::Instance;
}

// Takes a pointer to the member instead of a clip, so the clip is read only once the sound manager
// is known to exist.
void PlayClip(const AudioClipRef SoundManager::*clip) {
    if (auto* s = Sound()) s->PlayAudioClip(s->*clip);
}

}  // namespace

// The cases are tried in order of priority: a requested level, the first launch, the last level
// reached, then the main menu. A request needs the game controller; without one it stays pending
// and the later cases decide.
void UIController::Start() {
    UpdateMusicState();
    UpdateSoundState();
    GameController* gc = GameController::instance;
    SoundManager* sound = Sound();
    if (StartLevelRequest && gc) {
        // The command line names the level: open it alone, as the first launch would open level 1.
        const int level = *StartLevelRequest;
        // Used once: a later Start must choose its screen in the normal way.
        StartLevelRequest.reset();
        // Opening a requested level also uses up the first launch, so the next start does not skip
        // the menu for it.
        if (SectionSettings::FirstOpen()) SectionSettings::SetFirstOpen(false);
        HideMainMenu();
        if (gamePlay) gamePlay->OnOpen();
        if (sound) sound->PlayBackgroundSound(sound->listMusicGamePlay);
        gc->LoadLevel(level);
    } else if (SectionSettings::FirstOpen()) {
        // The very first launch skips the menu and goes straight into the current level.
        SectionSettings::SetFirstOpen(false);
        HideMainMenu();
        if (gamePlay) gamePlay->OnOpen();
        if (sound) sound->PlayBackgroundSound(sound->listMusicGamePlay);
        // Holds only when the current level is exactly the last. With 50 levels, 49 leads to the
        // main menu and 50 to the level list.
        if (gc) gc->LoadLevel(gc->currentLevelID);
    } else if (gc && gc->currentLevelID == SectionSettings::TotalLevel) {
        if (listLevel) listLevel->OnOpen(true, false);
        if (sound) sound->PlayBackgroundSound(sound->listMusicSelectLevel);
        HideMainMenu();
    } else {
        // The only case that leaves the menu object as it is; the others hide it.
        engine::Log::Info("Main Menu");
        if (sound) sound->PlayBackgroundSound(sound->listMusicMainMenu);
    }
    // The promotion panel of the main menu comes after a moment, whatever screen opened.
    Utility::Delay(
        this,
        [this] {
            if (crossAds) crossAds->ShowCrossAds();
        },
        CrossAdsDelay);
}

// Screen changes.

void UIController::UnderFade(std::function<void()> action) {
    if (instance)
        instance->StartFadeScreen(std::move(action));
    else if (action)
        action();
}

// Resets both the running level and the saved one, so the list shown now and the next launch agree
// on level 1.
void UIController::WrapToFirstLevel() {
    GameController* gc = GameController::instance;
    if (!gc) return;
    gc->currentLevelID = 1;
    gc->DestroyLevel();
    SectionSettings::SetCurrentLevel(1);
    if (listLevel) listLevel->OnOpen(true, false);
}

// Without a cover the callback runs before this method returns, so callers must not count on a
// delay. With one it runs after FadeSeconds (0.45 s), and lifting the cover takes another 0.45 s.
void UIController::StartFadeScreen(std::function<void()> callback) {
    if (!fadeScreen) {
        if (callback) callback();
        return;
    }
    // Activated before the tween starts, so Fading() is true from the first frame and a back press
    // cannot start a second change.
    fadeScreen->GetObject().SetActive(true);
    gui::FadeTo(*fadeScreen, 1.0f, FadeSeconds).SetEase(tween::Ease::InBack).OnComplete([this, callback] {
        EndFadeScreen();
        if (callback) callback();
    });
}

void UIController::EndFadeScreen() {
    if (!fadeScreen) return;
    engine::Ref<engine::Object> cover = &fadeScreen->GetObject();
    // Switching the cover off ends the Fading() state. The callback holds its own reference to the
    // cover, so it does not depend on this controller.
    gui::FadeTo(*fadeScreen, 0.0f, FadeSeconds).SetEase(tween::Ease::OutBack).OnComplete([cover] {
        if (cover) cover->SetActive(false);
    });
}

void UIController::HideMainMenu() {
    if (menuObj) menuObj->SetActive(false);
}

// Starts no fade and no music; the caller brings both, as the win pop-up's menu button does.
void UIController::BackToMain() {
    if (menuObj) menuObj->SetActive(true);
    engine::Log::Info("Main Menu");
    ResetZoomSetting();
    if (GameController::instance) GameController::instance->DestroyLevel();
    if (crossAds) crossAds->ShowCrossAds();
}

void UIController::OnPlayButtonClick() {
    PlayClip(&SoundManager::playButton);
    StartFadeScreen([this] {
        GameController* gc = GameController::instance;
        if (gc) gc->LoadLevel(gc->currentLevelID);
        if (auto* s = Sound()) s->PlayBackgroundSound(s->listMusicGamePlay);
        HideMainMenu();
        if (gamePlay) gamePlay->OnOpen();
    });
    // Runs at the press, not in the callback, so the promotion panel is told to hide before the
    // cover has closed.
    if (crossAds) crossAds->HideCrossAds();
}

void UIController::OnClickSelectLevel() {
    StartFadeScreen([this] {
        HideMainMenu();
        if (listLevel) listLevel->OnOpen(false, true);
    });
    // Here the music is switched as the fade begins, while the play button switches it only once
    // the screen is covered.
    if (auto* s = Sound()) s->PlayBackgroundSound(s->listMusicSelectLevel);
    if (crossAds) crossAds->HideCrossAds();
}

// Settings group.

void UIController::OnSettingButtonClick() {
    // Ignores presses while the group is still moving, so two opposite animations cannot overlap.
    if (isPlaySettingAnim) return;
    if (settingGroupShowing) {
        PlayClip(&SoundManager::openSetting);
        ZoomInSetting();
    } else {
        PlayClip(&SoundManager::closeSetting);
        ZoomOutSetting();
    }
}

// The showing flag flips at once and describes where the animation is heading. The lock is
// released by a timer of SettingAnimSeconds (0.5 s), not by the animation itself, so an "In" or
// "Out" animation longer than that would outlast it.
void UIController::ShowSettingGroup(bool showing, const char* animation) {
    settingGroupShowing = showing;
    isPlaySettingAnim = true;
    for (auto& b : listSettingButton)
        if (b) gui::TweenAnimation::RestartById(*b, animation);
    Utility::Delay(
        this, [this] { isPlaySettingAnim = false; }, SettingAnimSeconds);
}

void UIController::ZoomInSetting() {
    ShowSettingGroup(false, "In");
}
void UIController::ZoomOutSetting() {
    ShowSettingGroup(true, "Out");
}

// Collapses the group without an animation and drops the lock, so the setting button responds
// straight away.
void UIController::ResetZoomSetting() {
    settingGroupShowing = false;
    isPlaySettingAnim = false;
    for (auto& b : listSettingButton)
        if (b) {
            // Tweens and animations are stopped before the scale is set, since a running one would
            // write over the zero.
            tween::TweenSystem::Of(GetScene()).Kill(*b);
            gui::TweenAnimation::StopAll(*b);
            b->GetTransform().SetLocalScale({0, 0, 0});
        }
}

void UIController::OnMusicButtonClick() {
    SoundManager* s = Sound();
    if (!s) return;
    s->SetMusicEnable(!s->MusicEnable());
    UpdateMusicState();
    // Comes after the flag has changed, so the background music is brought in line with the new
    // setting.
    s->UpdateSoundBG();
}

void UIController::OnSoundButtonClick() {
    SoundManager* s = Sound();
    if (!s) return;
    s->SetSoundEnable(!s->SoundEnable());
    UpdateSoundState();
}

void UIController::UpdateMusicState() {
    // Without a sound manager the saved setting decides, so the icon can still be drawn.
    bool on = Sound() ? Sound()->MusicEnable() : SectionSettings::MusicEnable();
    if (musicImage) musicImage->SetSprite(on ? musicEnableSprite.Get() : musicDisableSprite.Get());
}

void UIController::UpdateSoundState() {
    bool on = Sound() ? Sound()->SoundEnable() : SectionSettings::SoundEnable();
    if (soundImage) soundImage->SetSprite(on ? soundEnableSprite.Get() : soundDisableSprite.Get());
}

// The dimming panel.

void UIController::FadeInPanel() {
    if (!panelPopup) return;
    panelPopup->GetObject().SetActive(true);
    // Only one routine may write the panel's alpha. Stopping a fade-out here also drops its final
    // step, which would otherwise switch off the panel that has just been activated.
    if (_panelRoutine) StopRoutine(_panelRoutine);
    _panelRoutine = StartRoutine(FadeIn(190.0f / 255.0f, panelPopup, 0.2f, nullptr));
}

void UIController::FadeInPanelForLoading() {
    if (!panelPopup) return;
    panelPopup->GetObject().SetActive(true);
    if (_panelRoutine) StopRoutine(_panelRoutine);
    // Lighter and quicker than FadeInPanel: alpha 150/255, about 0.59, in 0.1 s, against 190/255,
    // about 0.75, in 0.2 s.
    _panelRoutine = StartRoutine(FadeIn(150.0f / 255.0f, panelPopup, 0.1f, nullptr));
}

void UIController::FadeOutPanel() {
    if (!panelPopup) return;
    if (_panelRoutine) StopRoutine(_panelRoutine);
    engine::Ref<gui::CanvasGroup> panel = panelPopup;
    _panelRoutine = StartRoutine(FadeOut(panelPopup, 0.2f, [panel] {
        if (panel) panel->GetObject().SetActive(false);
    }));
}

// Starts from alpha 0 whatever the panel shows now. With target 0.75 and time 0.2, the alpha at t
// = 0.1 is 0.375. The loop ends before writing the full value, so the target is set once more
// afterwards; a time of 0 goes straight to that step. The image is tested after each wait, as it
// may be gone by then.
engine::Routine UIController::FadeIn(float target, engine::Ref<gui::CanvasGroup> image, float time,
                                     std::function<void()> callback) {
    float t = 0;
    while (t < time) {
        if (!image) co_return;
        image->alpha = std::clamp(t / time, 0.0f, 1.0f) * target;
        t += Time().deltaTime;
        co_await engine::NextFrame();
    }
    if (image) image->alpha = target;
    if (callback) callback();
}

engine::Routine UIController::FadeOut(engine::Ref<gui::CanvasGroup> image, float time,
                                      std::function<void()> onComplete) {
    if (!image) co_return;
    const float a0 = image->alpha;
    float t = 0;
    while (true) {
        if (!image) co_return;
        image->alpha = a0 * (1 - std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame();
        t += Time().deltaTime / time;
        if (t >= 1) break;
    }
    if (onComplete) onComplete();
}

// Layout.

void UIController::LateUpdate() {
    FitAdsCanvas();
}

// The ads' canvas scales as the screens' canvas does (the game refits the screens' one to the
// window's shape), so the banner strip keeps the height the screens leave free for it.
void UIController::FitAdsCanvas() {
    if (!adOverlay) return;
    auto* ads = adOverlay->GetObject().GetComponent<gui::CanvasScaler>();
    const auto* screens = GetObject().GetComponent<gui::CanvasScaler>();
    if (ads && screens) ads->matchWidthOrHeight = screens->matchWidthOrHeight;
}

// Puts each border at the middle of its screen edge. Viewport coordinates run from 0 to 1, so
// (0.5, 1) is the middle of the top edge and (0, 0.5) that of the left one. Only x and y come from
// the camera; z is held at 0.
void UIController::HandleBorderMultiScreen() {
    render::Camera* cam = render::Camera::Main(GetScene());
    if (!cam) return;
    // The near clip plane of an orthographic 2D camera sits at its own depth: distance 0.
    auto place = [cam](engine::Ref<engine::Object>& border, float x, float y) {
        if (!border) return;
        engine::Vec3 w = cam->ViewportToWorldPoint({x, y, 0});
        border->GetTransform().SetPosition({w.x, w.y, 0});
    };
    place(_topBorder, 0.5f, 1);
    place(_BottomBorder, 0.5f, 0);
    place(_leftBorder, 0, 0.5f);
    place(_RightBorder, 1, 0.5f);
}

// The back action.

void UIController::OnBackAction() {
    // One press does one thing: the first open item in this order takes it and the method returns.
    // Pop-ups must be tested before the screens under them. The play screen, for example, can stay
    // active for half a second after the win pop-up opens, and would otherwise take the press.
    if (Fading()) return;
    if (adOverlay && adOverlay->Presenting()) {
        adOverlay->Close();
        return;
    }
    if (QuitPopup* quit = QuitPopup::instance; quit && quit->IsOpen()) {
        quit->OnQuit();  // Esc again: the player means it
        return;
    }
    if (sharePanel && sharePanel->GetObject().ActiveSelf()) {
        sharePanel->OnClose();
        return;
    }
    if (ratePopup && ratePopup->GetObject().ActiveSelf()) {
        ratePopup->OnClose();
        return;
    }
    if (winPopup && winPopup->GetObject().ActiveSelf()) {
        winPopup->OnClickSelectLevel();
        return;
    }
    // Returns without acting, so the press does not fall through to the play screen below.
    if (losePopup && losePopup->GetObject().ActiveSelf()) return;  // it restarts the level by itself
    if (listLevel && listLevel->showing) {
        listLevel->OnClickBackToMainMenu();
        return;
    }
    if (gamePlay && gamePlay->GetObject().ActiveSelf()) {
        gamePlay->OnClickSelectLevel();
        return;
    }
    if (!menuObj || !menuObj->ActiveSelf()) return;
    // Goes through the button's own handler, so a back press during the settings animation is
    // ignored too.
    if (settingGroupShowing)
        OnSettingButtonClick();
    else if (QuitPopup::instance)
        QuitPopup::instance->OnOpen();
}

}  // namespace game
