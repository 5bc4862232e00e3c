#pragma once
// Small operations the whole game calls: delayed actions hosted by a component, the
// physics-layer mask test, skeleton look-ups and tint tweens, and whether the pointer is over the
// UI. The skeleton and UI helpers are defined beside the layers they need (utility_anim.cpp,
// utility_ui.cpp).

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace anim {
class SkeletonAnimation;
}
namespace engine {
class Object;
class Scene;
}  // namespace engine
namespace gui {
class ScrollView;
}

namespace game {

class Utility {
public:
    using Action = std::function<void()>;

    // Runs `action` after `time` seconds of game time, never during this call (even for 0).
    // The wait belongs to `mon`: deactivating or destroying its object cancels the action.
    // Returns the routine id (0 when `mon` cannot host routines now).
    static int Delay(engine::Component* mon, Action action, float time);
    // The waiting routine itself, for callers that host it.
    static engine::Routine IEDelay(float time, Action action);

    // True when bit (layer mod 32) of the mask is set, read as a signed 32-bit value: so layer
    // 31 never counts.
    static bool IsLayerInMask(unsigned mask, int layer);

    // Seconds of the named animation; 0 (with the runtime's error line) when it is missing.
    static float GetAnimationDuration(const anim::SkeletonAnimation* skeletonAnim, std::string_view animationName);
    // Time of the first key of the named event (event timelines in stored order, then their keys);
    // 0 when the animation has none, so a Delay on it fires in the next frame.
    static float GetAnimationEventTime(const anim::SkeletonAnimation* skeletonAnim, std::string_view animationName,
                                       std::string_view eventName);
    // Tweens the whole skeleton's tint from its current value to endValue on the scene's tweens.
    // The skeleton component is the tween target, so killing its tweens stops it.
    static void DOColor(anim::SkeletonAnimation* target, engine::Color endValue, float duration);

    // The UI's ray cast at a screen point (pixels): true when an element that takes ray casts lies
    // under it. The UI layer installs it; with none installed no UI catches the pointer.
    using UiRaycast = std::function<bool(engine::Scene&, engine::Vec2 screen)>;
    static void SetUiRaycast(UiRaycast raycast);
    // True when the primary pointer lies over a UI element that takes ray casts.
    static bool CheckTouchUI(engine::Scene& scene);

    // The UI elements under the single touch, topmost first; with no touch or several, the ray
    // cast is made at the screen's origin.
    static std::vector<engine::Object*> GetEventSystemRaycastResults(engine::Scene& scene);
    static bool IsPointerOverUIElement(const std::vector<engine::Object*>& results, std::string_view layerName);
    static bool IsPointerOverLayerElement(engine::Scene& scene, std::string_view layerName);

    // Widgets are centred on their objects: a widget's centre is its object's world position.
    static engine::Vec3 GetWidgetWorldPoint(const engine::Object& target);
    static engine::Vec3 GetWorldPointInWidget(const engine::Object& target, engine::Vec3 worldPoint);
    // Scrolls so that the centre of `target` comes to the centre of the viewport, within the ends.
    static void ScrollRectCenterOnItem(gui::ScrollView& scrollView, const engine::Object& target);
};

// The same three operations under the names scroll views use.
class ScrollRectExtension {
public:
    static void CenterOnItem(gui::ScrollView& scrollView, const engine::Object& target) {
        Utility::ScrollRectCenterOnItem(scrollView, target);
    }
    static engine::Vec3 GetWidgetWorldPoint(const engine::Object& target) {
        return Utility::GetWidgetWorldPoint(target);
    }
    static engine::Vec3 GetWorldPointInWidget(const engine::Object& target, engine::Vec3 worldPoint) {
        return Utility::GetWorldPointInWidget(target, worldPoint);
    }
};

}  // namespace game
