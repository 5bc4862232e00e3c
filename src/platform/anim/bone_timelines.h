#pragma once
// Timelines that key a bone's local pose. Values are relative to the bone's setup pose: rotation and
// translation are added to it, scale multiplies it, so one animation fits bones of different rest poses.

#include "platform/anim/keyframes.h"
#include "platform/anim/timeline.h"

namespace anim {

class RotateTimeline final : public Timeline {
public:
    RotateTimeline(int bone, Keyframes<1> keys) : _bone(bone), _keys(std::move(keys)) {}
    TimelineType Type() const override { return TimelineType::Rotate; }
    float LastKeyTime() const override { return _keys.LastTime(); }
    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    int BoneIndex() const { return _bone; }
    const Keyframes<1>& Keys() const { return _keys; }

private:
    int _bone;
    Keyframes<1> _keys;
};

class TranslateTimeline final : public Timeline {
public:
    TranslateTimeline(int bone, Keyframes<2> keys) : _bone(bone), _keys(std::move(keys)) {}
    TimelineType Type() const override { return TimelineType::Translate; }
    float LastKeyTime() const override { return _keys.LastTime(); }
    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    int BoneIndex() const { return _bone; }
    const Keyframes<2>& Keys() const { return _keys; }

private:
    int _bone;
    Keyframes<2> _keys;
};

class ScaleTimeline final : public Timeline {
public:
    ScaleTimeline(int bone, Keyframes<2> keys) : _bone(bone), _keys(std::move(keys)) {}
    TimelineType Type() const override { return TimelineType::Scale; }
    float LastKeyTime() const override { return _keys.LastTime(); }
    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    int BoneIndex() const { return _bone; }
    const Keyframes<2>& Keys() const { return _keys; }

private:
    int _bone;
    Keyframes<2> _keys;
};

}  // namespace anim
