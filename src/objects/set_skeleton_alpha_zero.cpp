#include "objects/set_skeleton_alpha_zero.h"

namespace game {

void SetSkeletonAlphaZero::OnEnable() {
    _skeletonAnimation = GetObject().GetComponent<anim::SkeletonAnimation>();
    if (!_skeletonAnimation) return;
    // The skeleton may sit after this component on the object and not have woken yet.
    if (!_skeletonAnimation->Initialize()) return;
    _skeletonAnimation->SetAlpha(0);
}

}  // namespace game
