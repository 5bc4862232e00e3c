#pragma once
// The common click of the game's buttons: a short scale punch with the button sound, then the
// button's real action (`completedAnimCallback`). Clicks while the punch runs are dropped. A
// button with `invokeAtOnce` runs its action with the click and punches beside it, for actions
// whose timing the player feels (the main menu's play button starts its fade at once).

#include <functional>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class BaseButton : public engine::Component {
public:
    static constexpr float PunchSeconds = 0.05f;  // each way

    float percentScale = 110;
    bool isSound = true;
    bool invokeAtOnce = false;

    static void Fields(engine::FieldList<BaseButton>& f);

    bool isAnimRun = false;

    void AddListener(std::function<void()> action) { _completedAnimCallback.push_back(std::move(action)); }
    void ButtonClick();

    // Wires an action to a button object: through its BaseButton when it has one, else straight
    // to its click. A missing object is a data error line.
    static void Wire(engine::Object* button, std::function<void()> action, const char* owner);

protected:
    void Awake() override;

private:
    void Invoke();

    std::vector<std::function<void()>> _completedAnimCallback;
};

}  // namespace game
