#pragma once
// The overlay that shows a new player how to aim on levels 1 and 2. It takes no presses itself
// (an aim starts through it and closes it), except its own OK button.

#include "platform/engine/field_codec.h"
#include "platform/ui/canvas_group.h"

namespace game {

class TutorialPopup : public engine::Component {
public:
    engine::Ref<gui::CanvasGroup> container;
    engine::Ref<engine::Object> tutorialLevel1, tutorialLevel2;
    engine::Ref<engine::Object> okButton;

    static void Fields(engine::FieldList<TutorialPopup>& f) {
        f.Add("container", &TutorialPopup::container).Add("tutorialLevel1", &TutorialPopup::tutorialLevel1);
        f.Add("tutorialLevel2", &TutorialPopup::tutorialLevel2).Add("okButton", &TutorialPopup::okButton);
    }

    void OnOpen();
    void OnClose();
    void OnOKButtonClick() { OnClose(); }

protected:
    void Awake() override;
};

}  // namespace game
