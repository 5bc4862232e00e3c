/*
 * Stores bones and slots in lists and animations in a map keyed by name, and answers look-ups by
 * name. The Add methods fill it while loading; a bone's or slot's index is its place in its list,
 * and other data refers to it by that index.
 */
#include "platform/anim/skeleton_data.h"

#include <string>

#include "platform/engine/log.h"

namespace anim {
namespace {

void LogMissingAnimation(const std::string& skeleton, std::string_view animation) {
    engine::Log::Error("ANIM: skeleton '" + skeleton + "' has no animation '" + std::string(animation) + "'");
}

}  // namespace

int SkeletonData::FindBoneIndex(std::string_view boneName) const {
    // A linear scan; with duplicate names the first bone would win.
    for (const BoneData& bone : _bones)
        if (bone.name == boneName) return bone.index;
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
    for (const SlotData& slot : _slots)
        if (slot.name == slotName) return slot.index;
    return -1;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    // The map's std::less<> compares a string_view directly, so no temporary string is built.
    auto it = _animations.find(animationName);
    return it == _animations.end() ? nullptr : &it->second;
}

float SkeletonData::AnimationDuration(std::string_view animationName) const {
    if (const Animation* animation = FindAnimation(animationName)) return animation->Duration();
    LogMissingAnimation(_name, animationName);
    return 0.0f;
}

float SkeletonData::AnimationEventTime(std::string_view animationName, std::string_view eventName) const {
    if (const Animation* animation = FindAnimation(animationName)) return animation->EventTime(eventName);
    LogMissingAnimation(_name, animationName);
    return 0.0f;
}

int SkeletonData::AddBone(BoneData bone) {
    // Overwrites whatever index the caller set: the third bone added gets 2.
    bone.index = static_cast<int>(_bones.size());
    _bones.push_back(std::move(bone));
    return _bones.back().index;
}

int SkeletonData::AddSlot(SlotData slot) {
    slot.index = static_cast<int>(_slots.size());
    _slots.push_back(std::move(slot));
    return _slots.back().index;
}

const Animation& SkeletonData::AddAnimation(Animation animation) {
    // The name is copied out first because the same call below moves the animation away. An
    // animation of the same name is replaced.
    std::string name = animation.Name();
    return _animations.insert_or_assign(std::move(name), std::move(animation)).first->second;
}

}  // namespace anim
