#pragma once
// Runs a scene's tweens once per frame, after Update and the routines, on the scene's clocks.
// One per scene; components reach it through TweenSystem::Of(scene) and the helpers below that
// tween transforms.

#include "platform/engine/scene.h"
#include "platform/engine/system.h"
#include "platform/tween/tween_manager.h"

namespace tween {

class TweenSystem : public engine::System {
public:
    explicit TweenSystem(engine::Scene& scene);
    ~TweenSystem() override;

    // The scene's tween system, made on first use and destroyed with the scene.
    static TweenSystem& Of(engine::Scene& scene) { return scene.Extension<TweenSystem>(); }
    TweenManager& Manager() { return _manager; }

    void LateFrame(engine::Scene& scene) override;

    // Common tweens of an object's transform; the object is the target key for Kill.
    Tweener<engine::Vec3> MoveTo(engine::Object& o, engine::Vec3 world, float duration);
    Tweener<engine::Vec3> ScaleTo(engine::Object& o, engine::Vec3 localScale, float duration);
    int Kill(const engine::Object& o, bool complete = false) { return _manager.Kill(&o, complete); }

private:
    engine::Scene& _scene;
    TweenManager _manager;
};

}  // namespace tween
