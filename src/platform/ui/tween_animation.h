#pragma once
// A tween animation made by a designer on an object (a button growing in, a panel fading), played
// when code restarts it by id: `TweenAnimation::RestartById(object, "In")` restarts every
// animation of that id on the object. It animates the object's local scale, its local position or
// the alpha of its CanvasGroup, from `startValue` (when set) or from where it stands, to `endValue`.

#include <string>

#include "platform/engine/field_list.h"
#include "platform/engine/object.h"
#include "platform/tween/tween_handle.h"

namespace gui {

class TweenAnimation : public engine::Component {
public:
    std::string id;
    std::string animationType = "scale";  // scale, move or alpha
    engine::Vec3 endValue{1, 1, 1};       // alpha uses x
    bool useStartValue = false;
    engine::Vec3 startValue;
    float duration = 0.3f;
    float delay = 0;
    std::string ease = "OutQuad";

    static void Fields(engine::FieldList<TweenAnimation>& f) {
        f.Add("id", &TweenAnimation::id).Add("animationType", &TweenAnimation::animationType);
        f.Add("endValue", &TweenAnimation::endValue).Add("useStartValue", &TweenAnimation::useStartValue);
        f.Add("startValue", &TweenAnimation::startValue).Add("duration", &TweenAnimation::duration);
        f.Add("delay", &TweenAnimation::delay).Add("ease", &TweenAnimation::ease);
    }

    // Plays this animation again from its start.
    void Restart();
    // Restarts the animations of that id on the object; returns how many.
    static int RestartById(engine::Object& object, const std::string& id);

protected:
    void OnDestroy() override;

private:
    tween::Tweener<engine::Vec3> _vector;
    tween::Tweener<float> _alpha;
};

}  // namespace gui
