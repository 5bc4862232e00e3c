/*
 * Turns the play screen's four buttons into level changes, gated by the UI's play state and the
 * level's result. Replay, hint and skip hand their work to ShowReward as a callback, while back
 * goes straight to a fade. The callbacks look the singletons up again when they run rather than
 * keep pointers from the click, because the controllers or the level may be gone by then.
 */
#include "ui/game_play.h"

#include "audio/sound_manager.h"
#include "core/game_controller.h"
#include "core/prediction_manager.h"
#include "save/section_settings.h"
#include "services/bridge.h"
#include "ui/base_button.h"
#include "ui/ui_controller.h"

namespace game {
namespace {

// A level that is won or lost no longer counts as running even while it is still loaded, so back,
// hint and skip ignore clicks in that gap.
bool LevelRunning() {
    GameController* gc = GameController::instance;
    return gc && gc->currentLevel && !gc->currentLevel->IsWin() && !gc->currentLevel->IsLose();
}

bool InPlay() {
    return UIController::instance && UIController::instance->currentState == UIController::State::Play;
}

}  // namespace

void GamePlay::Awake() {
    BaseButton::Wire(
        replayButton.Get(), [this] { OnClickReplayLevel(); }, "the play screen");
    BaseButton::Wire(
        backButton.Get(), [this] { OnClickSelectLevel(); }, "the play screen");
    BaseButton::Wire(
        hintButton.Get(), [this] { OnClickWatchHintVideo(); }, "the play screen");
    BaseButton::Wire(
        skipButton.Get(), [this] { OnClickSkipLevel(); }, "the play screen");
}

void GamePlay::OnOpen() {
    GetObject().SetActive(true);
    if (UIController::instance) UIController::instance->currentState = UIController::State::Play;
}

// Sets the state to None, so a caller that wants another state has to set it after this call.
void GamePlay::OnClose() {
    GetObject().SetActive(false);
    UIController* ui = UIController::instance;
    if (!ui) return;
    ui->currentState = UIController::State::None;
    if (ui->tutorialPopup) ui->tutorialPopup->OnClose();
}

void GamePlay::OnClickReplayLevel() {
    if (!Bridge::instance) return;
    Bridge::instance->ShowReward([] {
        UIController::UnderFade([] {
            if (GameController::instance) GameController::instance->ReloadLevel();
        });
    });
}

void GamePlay::OnClickSelectLevel() {
    if (!InPlay() || !LevelRunning()) return;
    engine::Ref<GamePlay> self = this;
    UIController::UnderFade([self] {
        UIController* ui = UIController::instance;
        if (ui && ui->hintObj) ui->hintObj->SetActive(false);
        if (auto* s = SoundManager::Instance) s->PlayBackgroundSound(s->listMusicSelectLevel);
        if (GameController::instance) GameController::instance->DestroyLevel();
        if (Bridge::instance) Bridge::instance->ShowInterstitial(InterstitialPosition::BackButtonClick);
        if (ui && ui->listLevel) ui->listLevel->OnOpen(false, false);
        if (auto* p = PredictionManager::instance) {
            p->HideLine();
            if (p->target) p->target->SetActive(false);
        }
        // ListLevel::OnOpen already closes the controller's play screen; this call covers a
        // missing controller or list. It goes through the Ref because the screen may be destroyed
        // before the fade runs this.
        if (self) self->OnClose();
    });
}

void GamePlay::OnClickWatchHintVideo() {
    if (!InPlay() || !LevelRunning() || !Bridge::instance) return;
    Bridge::instance->ShowReward([] {
        GameController* gc = GameController::instance;
        UIController* ui = UIController::instance;
        if (ui && ui->hintObj) ui->hintObj->SetActive(false);
        // Checked again although the click checked it: the level may have been unloaded while the
        // video ran.
        if (gc && gc->currentLevel) gc->currentLevel->ShowHint();
        if (auto* s = SoundManager::Instance) s->PlayAudioClip(s->hintButton);
        if (gc && Bridge::instance) Bridge::instance->SendEventWatchHintLevel(gc->currentLevelID);
    });
}

void GamePlay::OnClickSkipLevel() {
    GameController* gc = GameController::instance;
    if (!gc || gc->currentState != GameController::State::Play || !LevelRunning() || !Bridge::instance) return;
    // Decided before the video, because NextLevelData runs ahead of the fade and may move
    // currentLevelID. If TotalLevel were 100, a skip on level 99 would go to NextLevel and one on
    // level 100 would wrap to the first.
    const bool checkoutSelect = gc->currentLevelID == SectionSettings::TotalLevel;
    Bridge::instance->ShowReward([checkoutSelect] {
        if (!GameController::instance) return;
        GameController::instance->NextLevelData();
        UIController::UnderFade([checkoutSelect] {
            if (!checkoutSelect) {
                if (GameController::instance) GameController::instance->NextLevel();
            } else if (UIController::instance) {
                UIController::instance->WrapToFirstLevel();
            }
        });
    });
}

}  // namespace game
