#pragma once
// The setup of one slot: the bone it follows, the attachments it may show and what it shows at rest.

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/attachment.h"
#include "platform/anim/color.h"

namespace anim {

struct SlotData {
    std::string name;
    int index = 0;  // also its place in the draw order
    int bone = 0;
    int setupAttachment = -1;  // index into attachments, -1 for none
    Color color = Color::White();
    std::vector<Attachment> attachments;

    // Index of the attachment of that name, -1 when the slot has none.
    int FindAttachment(std::string_view attachmentName) const {
        for (size_t i = 0; i < attachments.size(); ++i)
            if (attachments[i].name == attachmentName) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace anim
