#include "ui/popups.h"

#include "core/game_controller.h"
#include "core/utility.h"
#include "ui/ui_controller.h"

namespace game {

void WinPopup::OnOpen() {
    GetObject().SetActive(true);
    if (GameController::instance) GameController::instance->NextLevelData();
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
