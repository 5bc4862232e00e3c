// Utility's skeleton look-ups and tint tween.
#include <memory>
#include <optional>

#include "core/utility.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/tween/tween_system.h"

namespace game {

float Utility::GetAnimationDuration(const anim::SkeletonAnimation* skeletonAnim, std::string_view animationName) {
    // A null component and one without data both give 0, so a caller cannot tell them from a
    // missing animation.
    if (!skeletonAnim || !skeletonAnim->Data()) return 0.0f;
    return skeletonAnim->Data()->AnimationDuration(animationName);
}

float Utility::GetAnimationEventTime(const anim::SkeletonAnimation* skeletonAnim, std::string_view animationName,
                                     std::string_view eventName) {
    if (!skeletonAnim || !skeletonAnim->Data()) return 0.0f;
    return skeletonAnim->Data()->AnimationEventTime(animationName, eventName);
}

void Utility::DOColor(anim::SkeletonAnimation* target, engine::Color endValue, float duration) {
    if (!target) return;
    engine::Ref<anim::SkeletonAnimation> ref = target;
    // The start colour is read when the tween first moves, as a tween reads its start value then.
    auto from = std::make_shared<std::optional<engine::Color>>();
    // The tween itself only runs a fraction from 0 to 1, and the setter turns it into a colour: at
    // t = 0.25 the tint is a quarter of the way from the start colour to endValue.
    tween::TweenSystem::Of(target->GetScene())
        .Manager()
        .To<float>(
            target, [] { return 0.0f; },
            [ref, from, endValue](const float& t) {
                // Checked at every step, because the skeleton may go while the setter is still
                // held.
                if (!ref) return;
                // Filled on the first step only; reading it again would blend from an already
                // changed tint.
                if (!*from) *from = ref->GetColor();
                ref->SetColor(engine::Color::Lerp(**from, endValue, t));
            },
            1.0f, duration);
}

}  // namespace game
