// The designer field lists of the interface components.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "platform/engine/field_codec.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_animation.h"

namespace gui {

// Pairs a name string with a member pointer for each value a designer may set, chaining the calls
// because Add's result takes another Add. The strings stand apart from the C++ identifiers, so
// renaming a member leaves its listed name as it was. State that code fills in, such as the
// button's listeners, stays out of the lists.
void Button::Fields(engine::FieldList<Button>& f) {
    f.Add("size", &Button::size).Add("interactable", &Button::interactable);
}

void CanvasGroup::Fields(engine::FieldList<CanvasGroup>& f) {
    f.Add("alpha", &CanvasGroup::alpha).Add("interactable", &CanvasGroup::interactable);
    f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

// With the default reference of 1080 by 1920, a 2160 by 1920 screen scales by 2 at match 0, 1 at
// match 1 and about 1.41 at 0.5.
void CanvasScaler::Fields(engine::FieldList<CanvasScaler>& f) {
    f.Add("referenceResolution", &CanvasScaler::referenceResolution)
        .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

// Awake switches on the sprite set here; SetSprite switches off only the one it replaces.
void Image::Fields(engine::FieldList<Image>& f) {
    f.Add("sprite", &Image::sprite).Add("size", &Image::size).Add("raycastTarget", &Image::raycastTarget);
}

// width, height and rgb are left out because they hold run-time pixels.
void Picture::Fields(engine::FieldList<Picture>& f) {
    f.Add("size", &Picture::size).Add("order", &Picture::order);
}

// Delegate is a raw pointer assigned in code, so it has no entry.
void ScrollView::Fields(engine::FieldList<ScrollView>& f) {
    f.Add("viewportSize", &ScrollView::viewportSize).Add("content", &ScrollView::content);
    f.Add("spacing", &ScrollView::spacing).Add("inertia", &ScrollView::inertia);
    f.Add("decelerationRate", &ScrollView::decelerationRate).Add("wheelStep", &ScrollView::wheelStep);
}

void Text::Fields(engine::FieldList<Text>& f) {
    f.Add("text", &Text::text).Add("fontSize", &Text::fontSize).Add("color", &Text::color);
    f.Add("alignment", &Text::alignment).Add("order", &Text::order);
}

// Describes one element of TweenAnimation's animations, not a component.
void TweenClip::Fields(engine::FieldList<TweenClip>& f) {
    f.Add("id", &TweenClip::id).Add("animationType", &TweenClip::animationType);
    f.Add("endValue", &TweenClip::endValue).Add("useStartValue", &TweenClip::useStartValue);
    f.Add("startValue", &TweenClip::startValue).Add("duration", &TweenClip::duration);
    f.Add("delay", &TweenClip::delay).Add("ease", &TweenClip::ease);
}

// The tween handles in _vector and _alpha are run-time state and are not listed.
void TweenAnimation::Fields(engine::FieldList<TweenAnimation>& f) {
    f.Add("animations", &TweenAnimation::animations);
}

}  // namespace gui
