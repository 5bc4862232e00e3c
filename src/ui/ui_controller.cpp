#include "ui/ui_controller.h"

#include "core/game_controller.h"
#include "save/section_settings.h"

namespace game {

UIController* UIController::instance = nullptr;

void UIController::Awake() {
    if (!instance) instance = this;
}

void UIController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIController::HideMainMenu() {
    if (menuObj) menuObj->SetActive(false);
}

void UIController::HandleBorderMultiScreen() {}

void UIController::Start() {
    GameController* gc = GameController::instance;
    if (SectionSettings::FirstOpen()) {
        // The very first launch skips the menu and goes straight into the current level.
        SectionSettings::SetFirstOpen(false);
        HideMainMenu();
        if (gamePlay) gamePlay->OnOpen();
        if (gc) gc->LoadLevel(gc->currentLevelID);
    } else if (gc && gc->currentLevelID == SectionSettings::TotalLevel) {
        if (listLevelObj) listLevelObj->SetActive(true);
        HideMainMenu();
    }
}

}  // namespace game
