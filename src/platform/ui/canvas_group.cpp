/*
 * Fades a group by tweening its alpha through a getter and a setter that test their Ref each time,
 * skipping the write when it is empty.
 */
#include "platform/ui/canvas_group.h"

#include "platform/tween/tween_system.h"

namespace gui {

tween::Tweener<float> FadeTo(CanvasGroup& group, float alpha, float seconds) {
    engine::Ref<CanvasGroup> ref = &group;
    return tween::TweenSystem::Of(group.GetScene())
        .Manager()
        .To<float>(
            &group.GetObject(), [ref] { return ref ? ref->alpha : 0.0f; },
            [ref](const float& a) {
                if (ref) ref->alpha = a;
            },
            alpha, seconds);
}

}  // namespace gui
