#pragma once
// The overlay that shows a new player how to aim on levels 1 and 2. It takes no presses itself
// (an aim starts through it and closes it), except its own OK button.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_group.h"

namespace game {

class TutorialPopup : public engine::Component {
public:
    engine::Ref<gui::CanvasGroup> container;
    engine::Ref<engine::Object> tutorialLevel1, tutorialLevel2;
    engine::Ref<engine::Object> okButton;

    static void Fields(engine::FieldList<TutorialPopup>& f);

    void OnOpen();
    void OnClose();
    void OnOKButtonClick() { OnClose(); }

protected:
    void Awake() override;
};

}  // namespace game
