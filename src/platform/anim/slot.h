#pragma once
// A slot of a skeleton instance: the attachment it shows now and its colour.

#include <string_view>

#include "platform/anim/bone.h"
#include "platform/anim/slot_data.h"

namespace anim {

class Slot {
public:
    Slot(const SlotData& data, const Bone& bone) : _data(&data), _bone(&bone) { SetToSetupPose(); }

    const SlotData& Data() const { return *_data; }
    const std::string& Name() const { return _data->name; }
    const Bone& GetBone() const { return *_bone; }

    // nullptr when the slot shows nothing.
    const Attachment* GetAttachment() const { return _attachment; }
    // Must be one of this slot's own attachments, or nullptr to show nothing.
    void SetAttachment(const Attachment* attachment) { _attachment = attachment; }
    // False, and nothing changes, when the slot has no attachment of that name.
    bool SetAttachment(std::string_view attachmentName);
    void SetToSetupAttachment();

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    void SetToSetupPose() {
        SetToSetupAttachment();
        _color = _data->color;
    }

private:
    const SlotData* _data;
    const Bone* _bone;
    const Attachment* _attachment = nullptr;
    Color _color;
};

}  // namespace anim
