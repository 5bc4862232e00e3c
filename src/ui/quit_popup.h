#pragma once
// The small "Quit Drommeldash?" pop-up that Esc opens on the main menu: Yes (or Esc again) asks
// the program to end, No closes it. Like the game's other pop-ups its buttons ignore presses for
// their first second, so a click meant for the menu never quits the game.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"

namespace game {

class QuitPopup : public engine::Component {
public:
    static constexpr float InertSeconds = 1.0f;
    static QuitPopup* instance;

    engine::Ref<engine::Object> window;  // what shows while it is open; the holder stays active to be found
    engine::Ref<gui::Button> yesButton, noButton;

    static void Fields(engine::FieldList<QuitPopup>& f);

    bool IsOpen() const { return window && window->ActiveSelf(); }
    void OnOpen();
    void OnClose();
    void OnQuit();
    // True once the player chose to quit; the program ends at the end of that frame.
    static bool QuitAsked() { return _quitAsked; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool _quitAsked;
};

}  // namespace game
