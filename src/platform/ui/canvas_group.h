#pragma once
// Alpha and interactivity over a whole UI subtree: the renderer multiplies every colour below by
// `alpha`; with `interactable` off no button below clicks, with `blocksRaycasts` off the pointer
// passes through the subtree as if it were not there.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/tween/tween_handle.h"

namespace gui {

class CanvasGroup : public engine::Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Fields(engine::FieldList<CanvasGroup>& f);
};

// Tweens the group's alpha on its scene's tweens; the group's object is the target for Kill.
tween::Tweener<float> FadeTo(CanvasGroup& group, float alpha, float seconds);

}  // namespace gui
