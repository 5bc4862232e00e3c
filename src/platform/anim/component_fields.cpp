// The designer field list of the skeleton animation.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "platform/anim/skeleton_animation.h"
#include "platform/engine/field_codec.h"

namespace anim {

void SkeletonAnimation::Fields(engine::FieldList<SkeletonAnimation>& f) {
    f.Add("skeletonData", &SkeletonAnimation::skeletonData).Add("animationName", &SkeletonAnimation::animationName);
    f.Add("loop", &SkeletonAnimation::loop).Add("timeScale", &SkeletonAnimation::timeScale);
    f.Add("sortingLayer", &SkeletonAnimation::sortingLayer).Add("order", &SkeletonAnimation::order);
}

}  // namespace anim
