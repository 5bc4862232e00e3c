/*
 * Builds live bones and slots from shared SkeletonData, then turns local poses into world
 * transforms and a draw list. Callers change poses first, then call UpdateWorldTransform, then
 * CollectDrawItems. Bones and slots keep the order of the data, so an index the data finds by name
 * also serves the vectors here.
 */
#include "platform/anim/skeleton.h"

#include <string>

#include "platform/engine/log.h"

namespace anim {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    // Reserved up front: bones and slots hold pointers to their parents and bones.
    _bones.reserve(_data->Bones().size());
    // A parent always has a lower index than its child, so it is already built when its address is
    // taken.
    for (const BoneData& bone : _data->Bones())
        _bones.emplace_back(bone, bone.parent < 0 ? nullptr : &_bones[bone.parent]);
    _slots.reserve(_data->Slots().size());
    for (const SlotData& slot : _data->Slots()) _slots.emplace_back(slot, _bones[slot.bone]);
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view boneName) {
    const int index = _data->FindBoneIndex(boneName);
    return index < 0 ? nullptr : &_bones[index];
}

const Bone* Skeleton::FindBone(std::string_view boneName) const {
    const int index = _data->FindBoneIndex(boneName);
    return index < 0 ? nullptr : &_bones[index];
}

Slot* Skeleton::FindSlot(std::string_view slotName) {
    const int index = _data->FindSlotIndex(slotName);
    return index < 0 ? nullptr : &_slots[index];
}

const Slot* Skeleton::FindSlot(std::string_view slotName) const {
    const int index = _data->FindSlotIndex(slotName);
    return index < 0 ? nullptr : &_slots[index];
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    // An unknown slot and a name the slot rejects both end in the warning below.
    if (slot && slot->SetAttachment(attachmentName)) return true;
    engine::Log::Warning("ANIM: skeleton '" + _data->Name() + "' has no attachment '" + std::string(attachmentName) +
                         "' in slot '" + std::string(slotName) + "'");
    return false;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::nullptr_t) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        engine::Log::Warning("ANIM: skeleton '" + _data->Name() + "' has no slot '" + std::string(slotName) + "'");
        return false;
    }
    // The cast settles the overload, since a bare nullptr could also convert to a string_view
    // through const char*.
    slot->SetAttachment(static_cast<const Attachment*>(nullptr));
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : _bones) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : _slots) slot.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    // One forward pass is enough: a parent comes before its children, so its World() is already
    // new when they read it. The root transform enters through parentless bones and reaches the
    // others from there.
    for (Bone& bone : _bones) bone.UpdateWorldTransform(bone.Parent() ? bone.Parent()->World() : _root);
}

void Skeleton::CollectDrawItems(std::vector<DrawItem>& out) const {
    out.clear();
    for (const Slot& slot : _slots) {
        const Attachment* attachment = slot.GetAttachment();
        if (!attachment) continue;
        const Color color = DrawColor(slot);
        if (color.a <= 0.0f) continue;
        // The item points at the slot and the bone's matrix instead of copying them, so it must
        // not outlive the skeleton's storage.
        out.push_back({&slot, attachment, &slot.GetBone().World(), color});
    }
}

}  // namespace anim
