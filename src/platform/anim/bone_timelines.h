#pragma once
// Timelines that key a bone's local pose. Values are relative to the bone's setup pose: rotation and
// translation are added to it, scale multiplies it, so one animation fits bones of different rest poses.

#include "platform/anim/keyframes.h"
#include "platform/anim/timeline.h"

namespace anim {

// A timeline of keyed values for one bone; each kind applies its values its own way.
template <int N, TimelineType Kind>
class BoneKeyTimeline : public Timeline {
public:
    BoneKeyTimeline(int bone, Keyframes<N> keys) : _bone(bone), _keys(std::move(keys)) {}
    TimelineType Type() const override { return Kind; }
    float LastKeyTime() const override { return _keys.LastTime(); }
    int BoneIndex() const { return _bone; }
    const Keyframes<N>& Keys() const { return _keys; }

protected:
    int _bone;
    Keyframes<N> _keys;
};

class RotateTimeline final : public BoneKeyTimeline<1, TimelineType::Rotate> {
public:
    using BoneKeyTimeline::BoneKeyTimeline;
    void Apply(Skeleton& skeleton, float time, float alpha) const override;
};

class TranslateTimeline final : public BoneKeyTimeline<2, TimelineType::Translate> {
public:
    using BoneKeyTimeline::BoneKeyTimeline;
    void Apply(Skeleton& skeleton, float time, float alpha) const override;
};

class ScaleTimeline final : public BoneKeyTimeline<2, TimelineType::Scale> {
public:
    using BoneKeyTimeline::BoneKeyTimeline;
    void Apply(Skeleton& skeleton, float time, float alpha) const override;
};

}  // namespace anim
