#pragma once
// Makes the skeleton on the same object fully transparent each time the object is enabled, so it
// stays invisible until something raises its alpha again.

#include "platform/anim/skeleton_animation.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class SetSkeletonAlphaZero : public engine::Component {
protected:
    void OnEnable() override;

private:
    engine::Ref<anim::SkeletonAnimation> _skeletonAnimation;
};

}  // namespace game
