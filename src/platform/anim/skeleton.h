#pragma once
// One posed instance of a SkeletonData: bones, slots in draw order, and the tint over the whole figure.
// An AnimationState poses it; the game reads bones and changes attachments; a renderer draws DrawItems.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/bone.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/slot.h"

namespace anim {

// One shape to draw: the attachment in its bone's space, that bone's world transform, and the colour to
// multiply the attachment's own fill and outline by (slot colour times skeleton tint).
struct DrawItem {
    const Slot* slot = nullptr;
    const Attachment* attachment = nullptr;
    const Affine2* transform = nullptr;
    Color color;
};

class Skeleton {
public:
    // Starts in the setup pose with world transforms computed, so bones can be read at once.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    // Bones and slots point at each other; a copy would point into the original. Moving keeps the storage.
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;
    Skeleton(Skeleton&&) = default;
    Skeleton& operator=(Skeleton&&) = default;

    const SkeletonData& Data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return _data; }

    std::vector<Bone>& Bones() { return _bones; }
    const std::vector<Bone>& Bones() const { return _bones; }
    Bone* FindBone(std::string_view boneName);
    const Bone* FindBone(std::string_view boneName) const;

    std::vector<Slot>& Slots() { return _slots; }  // draw order, back to front
    const std::vector<Slot>& Slots() const { return _slots; }
    Slot* FindSlot(std::string_view slotName);
    const Slot* FindSlot(std::string_view slotName) const;

    // Shows the named attachment in the named slot. An unknown slot or attachment is a content fault:
    // a warning line, false, and nothing changes.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    // Shows nothing in the named slot (a piece knocked off a figure).
    bool SetAttachment(std::string_view slotName, std::nullptr_t);

    // The tint laid over every slot; white and opaque by default. Animations never change it.
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Where the skeleton's origin sits (for example its scene object's transform); identity by default.
    const Affine2& RootTransform() const { return _root; }
    void SetRootTransform(const Affine2& root) { _root = root; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Recomputes every bone's world transform from the local poses, parents first.
    void UpdateWorldTransform();

    Color DrawColor(const Slot& slot) const { return slot.GetColor() * _color; }
    // Replaces `out` with the visible slots in draw order: those that show an attachment and whose draw
    // colour is not fully transparent.
    void CollectDrawItems(std::vector<DrawItem>& out) const;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    Color _color;
    Affine2 _root;
};

}  // namespace anim
