#pragma once
// Reads one attachment (a vector shape with its colours) from a skeleton file.

#include <string>

#include "platform/anim/attachment.h"
#include "platform/anim/json_field.h"

namespace anim {

class AttachmentReader {
public:
    // Throws LoadError on a fault.
    static Attachment Read(const JsonField& field, std::string name);

private:
    static Shape ReadShape(const JsonField& field);
    static float NonNegative(const JsonField& field, const char* key, float fallback);
};

}  // namespace anim
