/*
 * Ties a tween manager to its scene: the system adds itself on construction, removes itself on
 * destruction, and in LateFrame passes the scaled and unscaled frame times to the manager. The
 * transform helpers give the manager getters and setters that test a Ref on each call.
 */
#include "platform/tween/tween_system.h"

namespace tween {

TweenSystem::TweenSystem(engine::Scene& scene) : _scene(scene) {
    scene.AddSystem(this);
}

TweenSystem::~TweenSystem() {
    _scene.RemoveSystem(this);
}

void TweenSystem::LateFrame(engine::Scene& scene) {
    const auto& c = scene.GetClock();
    _manager.Update(c.deltaTime, c.unscaledDeltaTime);
}

Tweener<engine::Vec3> TweenSystem::MoveTo(engine::Object& o, engine::Vec3 world, float duration) {
    // The lambdas outlive this call, so they capture a Ref instead of the reference.
    engine::Ref<engine::Object> ref = &o;
    return _manager.To<engine::Vec3>(
        &o, [ref] { return ref ? ref->GetTransform().Position() : engine::Vec3{}; },
        [ref](const engine::Vec3& v) {
            if (ref) ref->GetTransform().SetPosition(v);
        },
        world, duration);
}

Tweener<engine::Vec3> TweenSystem::ScaleTo(engine::Object& o, engine::Vec3 localScale, float duration) {
    engine::Ref<engine::Object> ref = &o;
    return _manager.To<engine::Vec3>(
        &o, [ref] { return ref ? ref->GetTransform().LocalScale() : engine::Vec3{}; },
        [ref](const engine::Vec3& v) {
            if (ref) ref->GetTransform().SetLocalScale(v);
        },
        localScale, duration);
}

}  // namespace tween
