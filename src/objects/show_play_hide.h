#pragma once
// A one-shot skeleton that stands apart from what sets it off (a box's breaking, a bomb's blast):
// switched on, its animation played once, switched off again a set time later.

#include <string>

namespace anim {
class SkeletonAnimation;
}

namespace game {

// The wait belongs to the skeleton: switching it off earlier cancels the hiding. An empty
// `animation` leaves the skeleton's current one.
void ShowPlayHide(anim::SkeletonAnimation& skeleton, const std::string& animation, float seconds);

}  // namespace game
