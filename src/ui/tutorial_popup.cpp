/*
 * Shows the aiming help that belongs to the current level and hides it again on OK or when another
 * caller closes it.
 */
#include "ui/tutorial_popup.h"

#include "core/game_controller.h"
#include "ui/base_button.h"

namespace game {

void TutorialPopup::Awake() {
    if (okButton)
        BaseButton::Wire(
            okButton.Get(), [this] { OnOKButtonClick(); }, "the tutorial");
}

void TutorialPopup::OnOpen() {
    GetObject().SetActive(true);
    if (container) container->alpha = 1;
    if (tutorialLevel1) tutorialLevel1->SetActive(false);
    if (tutorialLevel2) tutorialLevel2->SetActive(false);
    // Without a controller the id is 0, which matches neither level: both pictures, hidden just
    // above, stay hidden.
    const int id = GameController::instance ? GameController::instance->currentLevelID : 0;
    if (id == 2 && tutorialLevel2) tutorialLevel2->SetActive(true);
    if (id == 1 && tutorialLevel1) tutorialLevel1->SetActive(true);
}

void TutorialPopup::OnClose() {
    if (container) container->alpha = 0;
    GetObject().SetActive(false);
}

}  // namespace game
