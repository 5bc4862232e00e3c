/*
 * Opens the loss screen, waits briefly, then reloads the level without any input; the click
 * handlers offer other ways out. Each flow calls OnClose inside a UIController::UnderFade
 * callback, and OnClose puts back the scale and position of levelPlay and resets the fade for the
 * next opening. The skip flow first goes through a rewarded video, so it checks again afterwards
 * what it relied on before.
 */
#include "ui/lose_popup.h"

#include "audio/sound_manager.h"
#include "core/game_controller.h"
#include "core/utility.h"
#include "platform/engine/log.h"
#include "platform/tween/tween_system.h"
#include "save/section_settings.h"
#include "services/bridge.h"
#include "ui/level_ticket.h"
#include "ui/ui_controller.h"

namespace game {
void LosePopup::Awake() {
    if (levelPlay) _levelPlayPosition = levelPlay->GetTransform().LocalPosition();
}

void LosePopup::OnOpen() {
    // The scale is read at each opening, the position once in Awake; OnClose writes both back.
    if (levelPlay) v = levelPlay->GetTransform().LocalScale();
    GetObject().SetActive(true);
    // A loss must read: the title and the hostage's reaction show during the wait.
    if (titleText && !tittleTexts.empty()) {
        // The bounds are inclusive: four titles give indices 0 to 3. The emptiness test keeps
        // size() - 1 from wrapping round.
        std::uniform_int_distribution<size_t> pick(0, tittleTexts.size() - 1);
        titleText->text = tittleTexts[pick(_random)];
    }
    if (container) gui::FadeTo(*container, 1.0f, ShowSeconds);
    // With the fade done at 0.2 s, the title stands at full strength for about 0.3 s before the
    // restart at 0.5 s.
    Utility::Delay(
        this,
        [this] {
            UIController::UnderFade([this] {
                if (GameController::instance) GameController::instance->ReloadLevel();
                OnClose();
            });
        },
        RestartDelay);
}

void LosePopup::OnClose() {
    if (crossAds) crossAds->HideCrossAds();
    if (container) {
        // A fade still running would raise alpha again after it is set to 0.
        tween::TweenSystem::Of(GetScene()).Kill(container->GetObject());
        container->alpha = 0;
    }
    for (auto& b : listButton)
        if (b) b->GetTransform().SetLocalScale({0, 0, 0});
    if (levelPlay) {
        levelPlay->GetTransform().SetLocalScale(v);
        levelPlay->GetTransform().SetLocalPosition(_levelPlayPosition);
    }
    if (UIController::instance && UIController::instance->captureCanvasObj)
        UIController::instance->captureCanvasObj->SetActive(false);
    GetObject().SetActive(false);
}

void LosePopup::OnClickSelectLevel() {
    UIController::UnderFade([this] {
        UIController* ui = UIController::instance;
        if (ui && ui->hintObj) ui->hintObj->SetActive(true);
        if (GameController::instance) GameController::instance->DestroyLevel();
        if (Bridge::instance) Bridge::instance->ShowInterstitial(InterstitialPosition::BackButtonClick);
        if (auto* s = SoundManager::Instance) s->PlayBackgroundSound(s->listMusicSelectLevel);
        OnClose();
        if (ui && ui->listLevel) ui->listLevel->OnOpen(false, false);
    });
}

void LosePopup::OnClickSkipLevel() {
    if (!GameController::instance || !Bridge::instance) return;
    // Decided now, because NextLevelData moves the level on before the fade callback reads it.
    checkoutSelect = GameController::instance->currentLevelID == SectionSettings::TotalLevel;
    // The reward arrives later, so the callbacks hold a reference they can test instead of a bare
    // this.
    engine::Ref<LosePopup> self = this;
    const LevelTicket ticket = LevelTicket::OfCurrent();
    Bridge::instance->ShowReward([self, ticket] {
        if (!self || !GameController::instance) return;
        // The pop-up restarts its level by itself: a skip granted after that would skip the new try.
        if (!ticket.SameLevel() || !self->GetObject().ActiveSelf()) {
            engine::Log::Info("REWARD: skip not granted: level " + Bridge::LevelTag(ticket.LevelId()) +
                              " is no longer being played");
            return;
        }
        // Progress moves on before the fade, so it has already happened even if the pop-up is gone
        // when the callback runs.
        GameController::instance->NextLevelData();
        UIController::UnderFade([self] {
            GameController* gc = GameController::instance;
            UIController* ui = UIController::instance;
            if (!self || !gc) return;
            if (self->checkoutSelect) {
                if (ui) ui->WrapToFirstLevel();
            } else {
                gc->NextLevel();
                if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
            }
            self->OnClose();
        });
    });
}

void LosePopup::OnClickRePlay() {
    UIController::UnderFade([this] {
        OnClose();
        UIController* ui = UIController::instance;
        if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
        // LoadLevel gets the current id, so the same level starts again.
        if (GameController::instance) GameController::instance->LoadLevel(GameController::instance->currentLevelID);
    });
}

void LosePopup::OnClickBackToMainMenu() {
    UIController::UnderFade([this] {
        // Closed first: closing hides the promotion panel, which the main menu then shows again.
        OnClose();
        if (UIController::instance) UIController::instance->BackToMain();
        if (auto* s = SoundManager::Instance) s->PlayBackgroundSound(s->listMusicMainMenu);
    });
}

}  // namespace game
