#include "ui/popups.h"

#include "core/game_controller.h"
#include "ui/ui_controller.h"

namespace game {

void WinPopup::OnOpen() {
    GetObject().SetActive(true);
    if (GameController::instance) GameController::instance->NextLevelData();
}

void GamePlay::OnOpen() {
    GetObject().SetActive(true);
    if (UIController::instance) UIController::instance->currentState = UIController::State::Play;
}

}  // namespace game
