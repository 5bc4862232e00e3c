#pragma once
// A stand-in for a rewarded video until the ad networks arrive: a full-screen "video" with a
// countdown and its own close. The reward is granted when the countdown has run to its end; the
// close before that ends it with no reward.

#include <functional>

#include "platform/engine/field_list.h"
#include "platform/ui/text.h"

namespace game {

class InterimReward : public engine::Component {
public:
    static InterimReward* instance;

    float seconds = 2;
    engine::Ref<gui::Text> countdownText;
    engine::Ref<engine::Object> closeButton;
    engine::Ref<engine::Object> overlay;  // the full-screen video, shown while it plays

    static void Fields(engine::FieldList<InterimReward>& f) {
        f.Add("seconds", &InterimReward::seconds).Add("countdownText", &InterimReward::countdownText);
        f.Add("closeButton", &InterimReward::closeButton).Add("overlay", &InterimReward::overlay);
    }

    // Shows the video; `onReward` runs once if it plays to its end. A video already showing keeps
    // its own reward and this request is dropped.
    void Show(std::function<void()> onReward);
    void Close();
    bool Showing() const { return overlay && overlay->ActiveSelf(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::function<void()> _onReward;
    float _left = 0;
};

}  // namespace game
