#pragma once
// Tween animations made by a designer on an object (a button growing in, a panel fading), played
// when code restarts them by id: `TweenAnimation::RestartById(object, "In")` restarts every
// animation of that id on the object. Each animates the object's local scale, its local position
// or the alpha of its CanvasGroup, from `startValue` (when used) or from where it stands, to
// `endValue`.

#include <string>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/tween/tween_handle.h"

namespace gui {

struct TweenClip {
    std::string id;
    std::string animationType = "scale";  // scale, move or alpha
    engine::Vec3 endValue{1, 1, 1};       // alpha uses x
    bool useStartValue = false;
    engine::Vec3 startValue;
    float duration = 0.3f;
    float delay = 0;
    std::string ease = "OutQuad";

    static void Fields(engine::FieldList<TweenClip>& f);
};

class TweenAnimation : public engine::Component {
public:
    std::vector<TweenClip> animations;

    static void Fields(engine::FieldList<TweenAnimation>& f);

    // Plays the animations of that id again from their start; returns how many.
    int Restart(const std::string& id);
    // The same for the TweenAnimation of an object.
    static int RestartById(engine::Object& object, const std::string& id);
    // Stops every animation of the object where it stands.
    static void StopAll(engine::Object& object);

protected:
    void OnDestroy() override;

private:
    void Play(const TweenClip& clip, size_t slot);
    void KillAll();

    std::vector<tween::Tweener<engine::Vec3>> _vector;
    std::vector<tween::Tweener<float>> _alpha;
};

}  // namespace gui
