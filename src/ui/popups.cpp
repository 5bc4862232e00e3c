/*
 * Runs the screens around the end of a level: winning, losing and returning to play. Opening the
 * win screen moves the progress on, and its button later loads the level that progress points to;
 * the loss screen restarts the level by itself. Both change levels inside a callback handed to the
 * UI controller's fade, or directly when there is no controller.
 */
#include "ui/popups.h"

#include "core/game_controller.h"
#include "core/utility.h"
#include "save/section_settings.h"
#include "services/bridge.h"
#include "ui/ui_controller.h"

namespace game {

void WinPopup::Awake() {
    if (nextButton) nextButton->AddListener([this] { OnClickNextLevel(); });
}

void WinPopup::OnOpen() {
    _leaving = false;
    GetObject().SetActive(true);
    GameController* gc = GameController::instance;
    if (!gc) return;
    // Must be read before NextLevelData, which moves the level number on: afterwards the number no
    // longer names the level just won.
    checkoutSelect = gc->currentLevelID == SectionSettings::TotalLevel;
    gc->NextLevelData();
}

void WinPopup::OnClickNextLevel() {
    // A second click during the fade would advance twice; only OnOpen clears the flag.
    if (_leaving) return;
    _leaving = true;
    auto next = [this] {
        OnClose();
        GameController* gc = GameController::instance;
        UIController* ui = UIController::instance;
        if (!gc) return;
        if (checkoutSelect) {
            gc->currentLevelID = 1;
            gc->DestroyLevel();
            SectionSettings::SetCurrentLevel(1);
            if (ui && ui->listLevelObj) ui->listLevelObj->SetActive(true);
            return;
        }
        gc->NextLevel();
        // NextLevel has already run, so the number tested here is read after that call.
        if (gc->currentLevelID > 3 && Bridge::instance)
            Bridge::instance->ShowInterstitial(InterstitialPosition::NextButtonClick);
        if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
    };
    if (UIController::instance)
        UIController::instance->StartFadeScreen(next);
    else
        next();
}

void LosePopup::OnOpen() {
    GetObject().SetActive(true);
    Utility::Delay(
        this,
        [this] {
            auto restart = [this] {
                if (GameController::instance) GameController::instance->ReloadLevel();
                OnClose();
            };
            if (UIController::instance)
                UIController::instance->StartFadeScreen(restart);
            else
                restart();
        },
        RestartDelay);
}

void GamePlay::OnOpen() {
    GetObject().SetActive(true);
    if (UIController::instance) UIController::instance->currentState = UIController::State::Play;
}

}  // namespace game
