#include "platform/ui/tween_animation.h"

#include "platform/engine/log.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/canvas_group.h"

namespace gui {
namespace {

tween::Ease EaseNamed(const std::string& name) {
    for (tween::Ease e : {tween::Ease::Linear, tween::Ease::InQuad, tween::Ease::OutQuad, tween::Ease::InOutQuad,
                          tween::Ease::InOutSine, tween::Ease::InBack, tween::Ease::OutBack})
        if (name == tween::EaseName(e)) return e;
    engine::Log::Error("UI: unknown ease '" + name + "'; using the default");
    return tween::DefaultEase;
}

}  // namespace

void TweenAnimation::Restart() {
    _vector.Kill();
    _alpha.Kill();
    auto& manager = tween::TweenSystem::Of(GetScene()).Manager();
    engine::Ref<engine::Object> object = &GetObject();
    const tween::Ease e = EaseNamed(ease);
    if (animationType == "scale" || animationType == "move") {
        const bool scale = animationType == "scale";
        auto get = [object, scale]() -> engine::Vec3 {
            if (!object) return {};
            auto& t = object->GetTransform();
            return scale ? t.LocalScale() : t.LocalPosition();
        };
        auto set = [object, scale](const engine::Vec3& v) {
            if (!object) return;
            auto& t = object->GetTransform();
            scale ? t.SetLocalScale(v) : t.SetLocalPosition(v);
        };
        if (useStartValue) set(startValue);
        _vector = manager.To<engine::Vec3>(object.Get(), get, set, endValue, duration).SetEase(e).SetDelay(delay);
    } else if (animationType == "alpha") {
        engine::Ref<CanvasGroup> group = GetObject().GetComponent<CanvasGroup>();
        if (!group) {
            engine::Log::Error("UI: the alpha animation '" + id + "' of " + GetObject().Name() + " has no CanvasGroup");
            return;
        }
        if (useStartValue) group->alpha = startValue.x;
        _alpha = manager
                     .To<float>(
                         object.Get(), [group] { return group ? group->alpha : 0.0f; },
                         [group](const float& a) {
                             if (group) group->alpha = a;
                         },
                         endValue.x, duration)
                     .SetEase(e)
                     .SetDelay(delay);
    } else {
        engine::Log::Error("UI: unknown animation type '" + animationType + "' on " + GetObject().Name());
        return;
    }
}

int TweenAnimation::RestartById(engine::Object& object, const std::string& id) {
    int n = 0;
    for (TweenAnimation* a : object.GetComponents<TweenAnimation>())
        if (a->id == id) {
            a->Restart();
            ++n;
        }
    return n;
}

void TweenAnimation::OnDestroy() {
    _vector.Kill();
    _alpha.Kill();
}

}  // namespace gui
