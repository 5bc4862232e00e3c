/*
 * Runs the play screen's buttons. Each handler first checks that a level is really being played.
 * Back then leaves for the level list under a fade, while replay, hint and skip take a ticket for
 * the current level and ask for a rewarded video. When the reward arrives the ticket is tested
 * again, and a reward for a level no longer running is logged and dropped. If no video can be
 * shown, a short message appears instead.
 */
#include "ui/game_play.h"

#include "audio/sound_manager.h"
#include "core/game_controller.h"
#include "core/prediction_manager.h"
#include "core/utility.h"
#include "platform/engine/log.h"
#include "save/section_settings.h"
#include "services/bridge.h"
#include "ui/base_button.h"
#include "ui/ui_controller.h"

namespace game {
namespace {

// False with no controller, no level, or a level already won or lost. A caller that has passed
// this check may use GameController::instance directly in the same call.
bool LevelRunning() {
    GameController* gc = GameController::instance;
    return gc && gc->currentLevel && !gc->currentLevel->IsWin() && !gc->currentLevel->IsLose();
}

bool InPlay() {
    return UIController::instance && UIController::instance->currentState == UIController::State::Play;
}

}  // namespace

void GamePlay::Awake() {
    // A button with a BaseButton normally runs its action after the punch, 0.05 s each way, so
    // about 0.1 s after the click. The level can end in between, which is why the handlers check
    // the state themselves.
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

// Setting the state to None makes InPlay false, so replay, back and hint do nothing until OnOpen
// sets Play again.
void GamePlay::OnClose() {
    GetObject().SetActive(false);
    UIController* ui = UIController::instance;
    if (!ui) return;
    ui->currentState = UIController::State::None;
    if (ui->tutorialPopup) ui->tutorialPopup->OnClose();
}

void GamePlay::OnClickReplayLevel() {
    // Once the level is won or lost the pop-up has moved on: a reload would load another level.
    if (!InPlay() || !LevelRunning()) return;
    // Taken before the video starts, so the reward is tied to the level that was on screen at the
    // click.
    const LevelTicket ticket = LevelTicket::OfCurrent();
    AskReward("replay", [ticket] {
        if (!ticket.StillRunning()) return RewardDropped("replay", ticket);
        UIController::UnderFade([] {
            if (GameController::instance) GameController::instance->ReloadLevel();
        });
    });
}

void GamePlay::OnClickSelectLevel() {
    if (!InPlay() || !LevelRunning()) return;
    // The fade's action runs later, when this screen may be gone. The reference is tested before
    // OnClose, and the other steps don't depend on the screen.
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
        if (self) self->OnClose();
    });
}

void GamePlay::OnClickWatchHintVideo() {
    // A level with no stored solution has no hint to sell.
    if (!InPlay() || !LevelRunning() || !GameController::instance->HasStoredHint()) return;
    const LevelTicket ticket = LevelTicket::OfCurrent();
    AskReward("hint", [ticket] {
        if (!ticket.StillRunning()) return RewardDropped("hint", ticket);
        GameController* gc = GameController::instance;
        UIController* ui = UIController::instance;
        // Unlike replay and skip, the hint needs no fade: the level stays as it is and the hint is
        // shown in it.
        if (ui && ui->hintObj) ui->hintObj->SetActive(false);
        if (gc && gc->currentLevel) gc->currentLevel->ShowHint();
        if (auto* s = SoundManager::Instance) s->PlayAudioClip(s->hintButton);
        if (gc && Bridge::instance) Bridge::instance->SendEventWatchHintLevel(gc->currentLevelID);
    });
}

void GamePlay::OnClickSkipLevel() {
    GameController* gc = GameController::instance;
    // Tests the controller's own state instead of the UI's, so skipping depends on the controller
    // being in Play.
    if (!gc || gc->currentState != GameController::State::Play || !LevelRunning()) return;
    // Read at the click, before NextLevelData moves progress on. With currentLevelID equal to
    // TotalLevel the skip ends in WrapToFirstLevel; one level lower it ends in NextLevel.
    const bool checkoutSelect = gc->currentLevelID == SectionSettings::TotalLevel;
    const LevelTicket ticket = LevelTicket::OfCurrent();
    AskReward("skip", [checkoutSelect, ticket] {
        // A win in the frames after the video has already moved progress on: skipping it again
        // would pass a level never played.
        if (!ticket.StillRunning()) return RewardDropped("skip", ticket);
        // Progress moves on as soon as the reward is granted; only the change of level waits for
        // the fade.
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

void GamePlay::ShowHintPlan(const std::string& text) {
    if (!hintPlanText) return;
    hintPlanText->text = text;
    hintPlanText->GetObject().SetActive(!text.empty());
}

// Exactly one path is taken at once: without a Bridge the message is shown and `reward` never
// runs; otherwise both callbacks go to ShowReward. The name is copied into a string for the later
// call, so "hint" with the reason "not ready" is logged as "hint: not ready".
void GamePlay::AskReward(const char* what, std::function<void()> reward) {
    if (!Bridge::instance) return ShowNoVideo(std::string(what) + ": no ad service in this scene");
    engine::Ref<GamePlay> self = this;
    const std::string name = what;
    Bridge::instance->ShowReward(std::move(reward), [self, name](const std::string& reason) {
        if (self) self->ShowNoVideo(name + ": " + reason);
    });
}

// Static, so the reward callbacks need only the ticket and not the screen.
void GamePlay::RewardDropped(const char* what, const LevelTicket& ticket) {
    engine::Log::Info(std::string("REWARD: ") + what + " not granted: level " + Bridge::LevelTag(ticket.LevelId()) +
                      " is no longer being played");
}

void GamePlay::ShowNoVideo(const std::string& reason) {
    engine::Log::Info("ADS: no video right now (" + reason + ")");
    if (!noVideoText) return;
    noVideoText->text = NoVideoMessage;
    noVideoText->GetObject().SetActive(true);
    // Without this an older timer would hide a newer message. With messages at 0 s and 2 s, the
    // first timer would fire at 2.5 s and leave the second only half a second; restarted, it stays
    // until 4.5 s.
    if (_noVideoRoutine) StopRoutine(_noVideoRoutine);
    engine::Ref<engine::Object> message = &noVideoText->GetObject();
    _noVideoRoutine = Utility::Delay(
        this,
        [message] {
            if (message) message->SetActive(false);
        },
        NoVideoSeconds);
}

}  // namespace game
