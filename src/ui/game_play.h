#pragma once
// The screen over a running level: its title and the replay, back, hint and skip buttons.
// Opening and closing it switch the UI's play state, which gates the player's input; replay,
// hint and skip are each paid for with a rewarded video, checked when it is granted; when no video
// can be shown the screen says so for a moment.

#include <functional>
#include <string>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "ui/level_ticket.h"

namespace game {

class GamePlay : public engine::Component {
public:
    engine::Ref<gui::Text> levelName;
    engine::Ref<engine::Object> replayButton, backButton, hintButton, skipButton;
    engine::Ref<gui::Text> noVideoText;   // shown for a moment when no video can be served
    engine::Ref<gui::Text> hintPlanText;  // a bought hint's shots and waits, until the level ends

    static constexpr const char* NoVideoMessage = "No video right now. Try again soon.";
    static constexpr float NoVideoSeconds = 2.5f;

    static void Fields(engine::FieldList<GamePlay>& f);

    void OnOpen();
    void OnClose();
    void OnClickReplayLevel();
    void OnClickSelectLevel();
    void OnClickWatchHintVideo();
    void OnClickSkipLevel();
    // The hint's shots on the play screen; empty text takes it away.
    void ShowHintPlan(const std::string& text);

protected:
    void Awake() override;

private:
    // Asks for a rewarded video for `what` (replay, hint, skip); `reward` runs once it is earned.
    void AskReward(const char* what, std::function<void()> reward);
    static void RewardDropped(const char* what, const LevelTicket& ticket);
    void ShowNoVideo(const std::string& reason);
    int _noVideoRoutine = 0;
};

}  // namespace game
