/*
 * Switches the skeleton on before anything else, because the skeleton itself hosts the wait that
 * later hides it, and an inactive host would end that wait.
 */
#include "objects/show_play_hide.h"

#include "core/utility.h"
#include "platform/anim/skeleton_animation.h"

namespace game {

void ShowPlayHide(anim::SkeletonAnimation& skeleton, const std::string& animation, float seconds) {
    skeleton.GetObject().SetActive(true);
    if (!animation.empty()) skeleton.SetAnimation(animation, false);
    anim::SkeletonAnimation* shown = &skeleton;
    Utility::Delay(
        shown, [shown] { shown->GetObject().SetActive(false); }, seconds);
}

}  // namespace game
