#pragma once
// The screen over a running level: its title and the replay, back, hint and skip buttons.
// Opening and closing it switch the UI's play state, which gates the player's input; replay,
// hint and skip are each paid for with a rewarded video.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace game {

class GamePlay : public engine::Component {
public:
    engine::Ref<gui::Text> levelName;
    engine::Ref<engine::Object> replayButton, backButton, hintButton, skipButton;

    static void Fields(engine::FieldList<GamePlay>& f);

    void OnOpen();
    void OnClose();
    void OnClickReplayLevel();
    void OnClickSelectLevel();
    void OnClickWatchHintVideo();
    void OnClickSkipLevel();

protected:
    void Awake() override;
};

}  // namespace game
