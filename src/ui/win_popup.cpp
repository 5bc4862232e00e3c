/*
 * Shows the win pop-up and leads from it to the next level, a replay, the level list or the main
 * menu. OnOpen clears the leaving flag, notes whether the last level was won and brings the parts
 * in through timed delays; OnClose puts back what the animations changed. A button that leaves
 * must first pass Leave, then does its work under the fade. Next and replay share LeaveForLevel,
 * while sharing keeps the pop-up open.
 */
#include "ui/win_popup.h"

#include "audio/sound_manager.h"
#include "core/game_controller.h"
#include "core/utility.h"
#include "platform/engine/log.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/tween_animation.h"
#include "save/section_settings.h"
#include "services/bridge.h"
#include "ui/base_button.h"
#include "ui/rate_controller.h"
#include "ui/ui_controller.h"

namespace game {
namespace {

void Interstitial(InterstitialPosition at) {
    if (Bridge::instance) Bridge::instance->ShowInterstitial(at);
}

}  // namespace

void WinPopup::Awake() {
    // The resting position is taken once here, before any opening; the scale is taken again at
    // each OnOpen. OnClose restores both.
    if (levelPlay) _levelPlayPosition = levelPlay->GetTransform().LocalPosition();
    if (buttonNext)
        BaseButton::Wire(
            &buttonNext->GetObject(), [this] { OnClickNextLevel(); }, "the win pop-up");
    BaseButton::Wire(
        replayButton.Get(), [this] { OnClickRePlay(); }, "the win pop-up");
    BaseButton::Wire(
        levelsButton.Get(), [this] { OnClickSelectLevel(); }, "the win pop-up");
    BaseButton::Wire(
        menuButton.Get(), [this] { OnClickBackToMainMenu(); }, "the win pop-up");
    BaseButton::Wire(
        shareButton.Get(), [this] { OnClickButtonShare(); }, "the win pop-up");
}

// Only the first caller after an OnOpen gets true. The pop-up stays up while the cover closes, so
// without this a second press on Next could advance two levels.
bool WinPopup::Leave() {
    if (_leaving) return false;
    _leaving = true;
    return true;
}

void WinPopup::OnOpen() {
    _leaving = false;
    if (levelPlay) v = levelPlay->GetTransform().LocalScale();
    GetObject().SetActive(true);
    GameController* gc = GameController::instance;
    // Decided before NextLevelData runs at the end of this method and then kept, so the buttons go
    // by the level just won.
    checkoutSelect = gc && gc->currentLevelID == SectionSettings::TotalLevel;
    if (auto* s = SoundManager::Instance) s->PlayWin();
    for (auto& b : listButton)
        if (b) gui::TweenAnimation::RestartById(*b, "Display");
    // The button stays inert for NextInertSeconds, so a press carried over from play does not skip
    // the pop-up. The delayed step holds its own reference and tests it first.
    if (buttonNext) {
        buttonNext->interactable = false;
        engine::Ref<gui::Button> next = buttonNext;
        Utility::Delay(
            this,
            [next] {
                if (!next) return;
                next->interactable = true;
                engine::Log::Info("Next awake");
            },
            NextInertSeconds);
    }
    if (!tittleTextObjs.empty()) {
        // Both bounds are inclusive, so three titles give 0, 1 or 2. The test for an empty list
        // matters: size() - 1 would wrap round to a huge index.
        std::uniform_int_distribution<size_t> pick(0, tittleTextObjs.size() - 1);
        if (auto& title = tittleTextObjs[pick(_random)]) title->SetActive(true);
    }
    // The delays are not written in the order they fire: the promotion panel comes at 0.1 s, the
    // rating check at 0.25 s, and the container's fade at 0.5 s. That fade lasts 0.5 s, so the
    // container is fully visible about a second after opening.
    Utility::Delay(
        this,
        [this] {
            UIController* ui = UIController::instance;
            if (ui && ui->gamePlay) ui->gamePlay->OnClose();
            if (!container) return;
            gui::FadeTo(*container, 1.0f, 0.5f);
        },
        0.5f);
    Utility::Delay(
        this,
        [] {
            if (RateController::instance) RateController::instance->CheckRateStatus();
        },
        0.25f);
    Utility::Delay(
        this,
        [this] {
            if (crossAds) crossAds->ShowCrossAds();
        },
        0.1f);
    if (gc) gc->NextLevelData();
}

void WinPopup::OnClose() {
    if (crossAds) crossAds->HideCrossAds();
    if (container) {
        // The fade-in may still be running when the player leaves; left alive, it would raise the
        // alpha again after the reset.
        tween::TweenSystem::Of(GetScene()).Kill(container->GetObject());
        container->alpha = 0;
    }
    for (auto& b : listButton)
        if (b) {
            tween::TweenSystem::Of(GetScene()).Kill(*b);
            gui::TweenAnimation::StopAll(*b);
            b->GetTransform().SetLocalScale({0, 0, 0});
        }
    if (levelPlay) {
        // Uses the scale saved by OnOpen, so an OnOpen has to come before this call.
        levelPlay->GetTransform().SetLocalScale(v);
        levelPlay->GetTransform().SetLocalPosition(_levelPlayPosition);
    }
    // The random pick is not remembered, so every title is switched off.
    for (auto& t : tittleTextObjs)
        if (t) t->SetActive(false);
    GetObject().SetActive(false);
}

// `open` returns true when it has loaded a level; the advert and the play screen then follow. It
// returns false when it has gone somewhere else, and nothing more is opened. The pop-up is closed
// before `open` runs.
void WinPopup::LeaveForLevel(std::function<bool(GameController&, UIController*)> open) {
    if (!Leave()) return;
    UIController::UnderFade([this, open = std::move(open)] {
        OnClose();
        GameController* gc = GameController::instance;
        UIController* ui = UIController::instance;
        if (!gc || !open(*gc, ui)) return;
        // Read after `open` has run, so it is the resulting level that counts: 3 shows no advert,
        // 4 is the first that can.
        if (gc->currentLevelID > 3) Interstitial(InterstitialPosition::NextButtonClick);
        if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
    });
}

void WinPopup::OnClickNextLevel() {
    LeaveForLevel([this](GameController& gc, UIController* ui) {
        if (checkoutSelect) {  // the last level: back to the first, in the level list
            if (ui) ui->WrapToFirstLevel();
            return false;
        }
        gc.NextLevel();
        return true;
    });
}

void WinPopup::OnClickRePlay() {
    LeaveForLevel([this](GameController& gc, UIController*) {
        // Normally the current ID is already one past the level won: with 6 it loads 5. On the
        // last level, say 50, the added 1 cancels the subtraction and 50 is loaded again.
        gc.LoadLevel(gc.currentLevelID + (checkoutSelect ? 1 : 0) - 1);
        return true;
    });
}

// The level is destroyed and the pop-up closed before the list opens, all in one callback under
// the cover.
void WinPopup::OnClickSelectLevel() {
    if (!Leave()) return;
    UIController::UnderFade([this] {
        UIController* ui = UIController::instance;
        if (ui && ui->hintObj) ui->hintObj->SetActive(true);
        if (GameController::instance) GameController::instance->DestroyLevel();
        Interstitial(InterstitialPosition::BackButtonClick);
        if (auto* s = SoundManager::Instance) s->PlayBackgroundSound(s->listMusicSelectLevel);
        OnClose();
        if (ui && ui->listLevel) ui->listLevel->OnOpen(false, false);
    });
}

void WinPopup::OnClickBackToMainMenu() {
    if (!Leave()) return;
    UIController::UnderFade([this] {
        // Closed first: closing hides the promotion panel, which the main menu then shows again.
        OnClose();
        if (UIController::instance) UIController::instance->BackToMain();
        if (auto* s = SoundManager::Instance) s->PlayBackgroundSound(s->listMusicMainMenu);
        if (GameController::instance && GameController::instance->currentLevelID > 3)
            Interstitial(InterstitialPosition::NextButtonClick);
    });
}

// Does not call Leave, so the pop-up stays open and its other buttons still work afterwards.
void WinPopup::OnClickButtonShare() {
    Utility::Delay(
        this,
        [] {
            if (GameController::instance) GameController::instance->CapturePose2WhenWin();
        },
        0.05f);
}

}  // namespace game
