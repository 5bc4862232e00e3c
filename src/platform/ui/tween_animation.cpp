/*
 * Plays the clips that carry a given id as tweens of the object's scale, local position or
 * CanvasGroup alpha. Restart kills what this component still runs, then hands each matching clip
 * to Play, which keeps the tween's handle in the slot of the clip's index. KillAll reaches the
 * tweens through those slots.
 */
#include "platform/ui/tween_animation.h"

#include "platform/engine/log.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/canvas_group.h"

namespace gui {
namespace {

// Compares against the listed eases only, so an ease left out of the list counts as unknown.
tween::Ease EaseNamed(const std::string& name) {
    for (tween::Ease e : {tween::Ease::Linear, tween::Ease::InQuad, tween::Ease::OutQuad, tween::Ease::InOutQuad,
                          tween::Ease::InOutSine, tween::Ease::InBack, tween::Ease::OutBack})
        if (name == tween::EaseName(e)) return e;
    engine::Log::Error("UI: unknown ease '" + name + "'; using the default");
    return tween::DefaultEase;
}

}  // namespace

int TweenAnimation::Restart(const std::string& id) {
    // Play writes at the clip's index, so both lists get a slot for each clip, whatever its type.
    _vector.resize(animations.size());
    _alpha.resize(animations.size());
    // Another id's animation still running on the same object would fight this one.
    KillAll();
    int n = 0;
    for (size_t i = 0; i < animations.size(); ++i)
        if (animations[i].id == id) {
            Play(animations[i], i);
            // Counts clips with the id, including one for which Play only logs an error.
            ++n;
        }
    return n;
}

void TweenAnimation::Play(const TweenClip& clip, size_t slot) {
    auto& manager = tween::TweenSystem::Of(GetScene()).Manager();
    engine::Ref<engine::Object> object = &GetObject();
    const tween::Ease e = EaseNamed(clip.ease);
    if (clip.animationType == "scale" || clip.animationType == "move") {
        const bool scale = clip.animationType == "scale";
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
        // Written at once, not after the delay: the object shows the start value while it waits,
        // and the tween reads it back through the getter when it starts.
        if (clip.useStartValue) set(clip.startValue);
        // The target key is this component, not the object, so a kill by the object's address does
        // not reach these tweens.
        _vector[slot] =
            manager.To<engine::Vec3>(this, get, set, clip.endValue, clip.duration).SetEase(e).SetDelay(clip.delay);
    } else if (clip.animationType == "alpha") {
        engine::Ref<CanvasGroup> group = GetObject().GetComponent<CanvasGroup>();
        if (!group) {
            engine::Log::Error("UI: the alpha animation '" + clip.id + "' of " + GetObject().Name() +
                               " has no CanvasGroup");
            return;
        }
        // An alpha clip uses just the x of its start and end vectors.
        if (clip.useStartValue) group->alpha = clip.startValue.x;
        _alpha[slot] = manager
                           .To<float>(
                               this, [group] { return group ? group->alpha : 0.0f; },
                               [group](const float& a) {
                                   if (group) group->alpha = a;
                               },
                               clip.endValue.x, clip.duration)
                           .SetEase(e)
                           .SetDelay(clip.delay);
    } else {
        engine::Log::Error("UI: unknown animation type '" + clip.animationType + "' on " + GetObject().Name());
    }
}

int TweenAnimation::RestartById(engine::Object& object, const std::string& id) {
    int n = 0;
    for (TweenAnimation* a : object.GetComponents<TweenAnimation>()) n += a->Restart(id);
    return n;
}

void TweenAnimation::StopAll(engine::Object& object) {
    for (TweenAnimation* a : object.GetComponents<TweenAnimation>()) a->KillAll();
}

void TweenAnimation::KillAll() {
    for (auto& t : _vector) t.Kill();
    for (auto& t : _alpha) t.Kill();
}

void TweenAnimation::OnDestroy() {
    // The scene's manager may outlive this component, so its tweens are ended here and none stays
    // keyed to a dead address.
    KillAll();
}

}  // namespace gui
