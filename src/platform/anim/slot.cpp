/*
 * Points a slot at an attachment inside its SlotData, by name or setup index; nothing is copied,
 * so the data must outlive the slot.
 */
#include "platform/anim/slot.h"

namespace anim {

bool Slot::SetAttachment(std::string_view attachmentName) {
    const int index = _data->FindAttachment(attachmentName);
    if (index < 0) return false;
    _attachment = &_data->attachments[index];
    return true;
}

void Slot::SetToSetupAttachment() {
    const int index = _data->setupAttachment;
    _attachment = index < 0 ? nullptr : &_data->attachments[index];
}

}  // namespace anim
