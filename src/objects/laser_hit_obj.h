#pragma once
// The laser's spark effect from the "FxHit" pool: each time it is shown it plays its animation
// once and, a second later, goes back to the pool (sooner when it is switched off with the
// zombie it clings to).

#include <string>

#include "objects/pooled_effect.h"
#include "platform/anim/skeleton_animation.h"

namespace game {

class LaserHitObj : public PooledEffect {
public:
    static constexpr float ReturnDelay = 1.0f;

    engine::Ref<anim::SkeletonAnimation> _skeleton;
    std::string _anim;

    static void Fields(engine::FieldList<LaserHitObj>& f);

protected:
    void OnEnable() override;
};

}  // namespace game
