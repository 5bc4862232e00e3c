#pragma once
// The screens the game controller opens at the end of a level and on the first levels. Their
// animations and buttons arrive with the screens themselves; here they open and close.

#include "platform/engine/field_list.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

class WinPopup : public engine::Component {
public:
    engine::Ref<gui::Button> nextButton;

    static void Fields(engine::FieldList<WinPopup>& f) { f.Add("nextButton", &WinPopup::nextButton); }

    // Opens the pop-up and moves the progress on (the controller's NextLevelData).
    void OnOpen();
    void OnClose() { GetObject().SetActive(false); }
    // Under the screen fade: the next level, or the level list after the last level.
    void OnClickNextLevel();

protected:
    void Awake() override;

private:
    bool checkoutSelect = false;  // the level just won was the last one: play wraps round
    bool _leaving = false;        // a button flow has started; further clicks wait for the next opening
};

// Does not wait for the player: half a second after it opens it covers the screen and restarts
// the level under the cover.
class LosePopup : public engine::Component {
public:
    static constexpr float RestartDelay = 0.5f;

    void OnOpen();
    void OnClose() { GetObject().SetActive(false); }
};

class TutorialPopup : public engine::Component {
public:
    void OnOpen() { GetObject().SetActive(true); }
    void OnClose() { GetObject().SetActive(false); }
};

class GamePlay : public engine::Component {
public:
    engine::Ref<gui::Text> levelName;

    static void Fields(engine::FieldList<GamePlay>& f) { f.Add("levelName", &GamePlay::levelName); }

    void OnOpen();
};

}  // namespace game
