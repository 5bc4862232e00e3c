#pragma once
// Starts a looping animation part-way in, so identical animated objects placed side by side run
// the same loop out of step. The offset is in frames of a 30-frames-per-second clock.

#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class DelayAnimation : public engine::Component {
public:
    static constexpr float FramesPerSecond = 30.0f;

    engine::Ref<anim::SkeletonAnimation> _animSkeleton;
    std::string _animRun;
    float delay = 20;

    static void Fields(engine::FieldList<DelayAnimation>& f);

protected:
    void Start() override;
};

}  // namespace game
