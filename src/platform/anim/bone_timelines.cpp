/*
 * Poses bones from keyed values: each Apply samples its keys, builds a target on top of the setup
 * pose, and moves the bone's current local value towards it by alpha. Before the first key nothing
 * is written, so the pose already there stays. World transforms follow at the next
 * Skeleton::UpdateWorldTransform.
 */
#include "platform/anim/bone_timelines.h"

#include "platform/anim/skeleton.h"

namespace anim {
namespace {

float Blend(float current, float target, float alpha) {
    // Returning the target itself avoids rounding at full strength and keeps an alpha above 1 from
    // overshooting.
    return alpha >= 1.0f ? target : current + (target - current) * alpha;
}

}  // namespace

void RotateTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    std::array<float, 1> value;
    if (!_keys.Sample(time, value)) return;
    Bone& bone = skeleton.Bones()[_bone];
    const float target = bone.Data().setup.rotation + value[0];
    float& rotation = bone.Local().rotation;
    // Blending takes the short way round, so a crossfade from 170 to -170 degrees turns 20, not 340.
    rotation = alpha >= 1.0f ? target : rotation + WrapDegrees(target - rotation) * alpha;
}

void TranslateTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    std::array<float, 2> value;
    if (!_keys.Sample(time, value)) return;
    Bone& bone = skeleton.Bones()[_bone];
    BonePose& local = bone.Local();
    const BonePose& setup = bone.Data().setup;
    local.x = Blend(local.x, setup.x + value[0], alpha);
    local.y = Blend(local.y, setup.y + value[1], alpha);
}

void ScaleTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    std::array<float, 2> value;
    if (!_keys.Sample(time, value)) return;
    Bone& bone = skeleton.Bones()[_bone];
    BonePose& local = bone.Local();
    const BonePose& setup = bone.Data().setup;
    // With setup scale 2 and key 1.5 the target is 3; from a current 2, alpha 0.5 gives 2.5.
    local.scaleX = Blend(local.scaleX, setup.scaleX * value[0], alpha);
    local.scaleY = Blend(local.scaleY, setup.scaleY * value[1], alpha);
}

}  // namespace anim
