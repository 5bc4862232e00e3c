#pragma once
// Everything a skeleton file describes: bones, slots with their attachments, and animations. Loaded once
// (see skeleton_json.h) and shared, read-only, by every skeleton made from it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/anim/bone_data.h"
#include "platform/anim/slot_data.h"

namespace anim {

class SkeletonData {
public:
    const std::string& Name() const { return _name; }
    const std::vector<BoneData>& Bones() const { return _bones; }
    const std::vector<SlotData>& Slots() const { return _slots; }  // in draw order, back to front
    const std::map<std::string, Animation, std::less<>>& Animations() const { return _animations; }

    // -1 / nullptr when absent.
    int FindBoneIndex(std::string_view boneName) const;
    int FindSlotIndex(std::string_view slotName) const;
    const Animation* FindAnimation(std::string_view animationName) const;

    // The game's look-ups. A missing animation is a content fault: an error line, and 0.
    float AnimationDuration(std::string_view animationName) const;
    float AnimationEventTime(std::string_view animationName, std::string_view eventName) const;

    // Building, for the loader and for tests that make data in code. Callers keep the invariants that the
    // loader checks: a parent before its children, valid indices, unique names.
    void SetName(std::string name) { _name = std::move(name); }
    int AddBone(BoneData bone);
    int AddSlot(SlotData slot);
    const Animation& AddAnimation(Animation animation);

private:
    std::string _name;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::map<std::string, Animation, std::less<>> _animations;
};

}  // namespace anim
