/*
 * Keeps two lists: the named slots that identify lost pieces, and the wider set of slots emptied
 * with them. Hiding after an animation works from the wider list, while ragdoll parts are matched
 * against the named pieces alone. Shedding adds each name once, and nothing here removes one.
 */
#include "actors/shed_pieces.h"

#include <algorithm>

#include "actors/zombie_ragdoll.h"
#include "platform/anim/skeleton.h"

namespace game {
namespace {

// Climbs from the bone itself towards the root. In a chain body, arm, hand, the branch "arm" holds
// for arm and hand but not for body.
bool OnBranch(const anim::Bone* bone, const std::string& branch) {
    for (; bone; bone = bone->Parent())
        if (bone->Name() == branch) return true;
    return false;
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void ShedPieces::Shed(anim::Skeleton& skeleton, const std::string& slotName, const std::string& boneName) {
    // Recorded even when the skeleton has no such slot, so the ragdoll still loses the matching
    // part.
    if (!Contains(_pieces, slotName)) _pieces.push_back(slotName);
    auto hide = [this, &skeleton](const std::string& slot) {
        skeleton.SetAttachment(slot, nullptr);
        if (!Contains(_slots, slot)) _slots.push_back(slot);
    };
    if (skeleton.FindSlot(slotName)) hide(slotName);
    // A bone the skeleton lacks takes nothing more than the named slot.
    if (!skeleton.FindBone(boneName)) return;
    // The named slot may lie on this branch too; hiding it twice changes nothing, since the list
    // takes it once.
    for (const anim::Slot& slot : skeleton.Slots())
        if (OnBranch(&slot.GetBone(), boneName)) hide(slot.Name());
}

void ShedPieces::KeepHidden(anim::Skeleton& skeleton) const {
    for (const std::string& slot : _slots)
        if (anim::Slot* s = skeleton.FindSlot(slot); s && s->GetAttachment()) s->SetAttachment(nullptr);
}

bool ShedPieces::Has(const std::string& slotName) const {
    return Contains(_pieces, slotName);
}

void ShedPieces::ApplyTo(ZombieRagdoll& ragdoll) const {
    for (const RagdollShedPart& entry : ragdoll._shedParts)
        if (entry.part && Has(entry.SlotToHide)) entry.part->SetActive(false);
}

}  // namespace game
