/*
 * Enters the UI's component types in the engine's shared registry, each under a string equal to
 * its class name. The strings are written out separately from the types, so renaming a class does
 * not change its registered name.
 */
#include "platform/ui/register_components.h"

#include "platform/engine/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_animation.h"

namespace gui {

void RegisterComponents() {
    auto& r = engine::Registry::Instance();
    r.Register<CanvasScaler>("CanvasScaler");
    r.Register<Button>("Button");
    r.Register<Text>("Text");
    r.Register<Image>("Image");
    r.Register<Picture>("Picture");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<ScrollView>("ScrollView");
    r.Register<TweenAnimation>("TweenAnimation");
}

}  // namespace gui
