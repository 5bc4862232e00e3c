/*
 * Turns one JSON object into an Attachment: the "type" string picks the shape, and the shape's own
 * keys sit beside the colours in that same object. Absent optional keys take fallbacks, while a
 * missing type, a value of the wrong type or a number out of range throws LoadError. The caller
 * therefore gets a complete attachment or none.
 */
#include "platform/anim/attachment_reader.h"

#include <algorithm>

namespace anim {

Attachment AttachmentReader::Read(const JsonField& field, std::string name) {
    field.ExpectObject();
    Attachment attachment;
    attachment.name = std::move(name);
    attachment.shape = ReadShape(field);
    attachment.fill = field.ColorValue("fill", Color::White());
    attachment.outline = field.ColorValue("outline", Color::Black());
    attachment.outlineWidth = NonNegative(field, "outlineWidth", 0.0f);
    return attachment;
}

Shape AttachmentReader::ReadShape(const JsonField& field) {
    const JsonField typeField = field.Child("type");
    const std::string type = typeField.AsString();
    if (type == "polygon") {
        const JsonField points = field.Child("points");
        const size_t count = points.ArraySize();
        // Failing on the array rather than on the whole object makes the fault's path end in
        // "points".
        if (count < 3) points.Fail("a polygon needs at least 3 points");
        PolygonShape polygon;
        for (size_t i = 0; i < count; ++i) polygon.points.push_back(points[i].AsVec2());
        return polygon;
    }
    if (type == "circle") return CircleShape{field.Point("center", {}), NonNegative(field, "radius", 0.0f)};
    if (type == "capsule")
        return CapsuleShape{field.Point("a", {}), field.Point("b", {}), NonNegative(field, "radius", 0.0f)};
    if (type == "roundedRect") {
        RoundedRectShape rect;
        rect.center = field.Point("center", {});
        rect.size = field.Point("size", {});
        if (rect.size.x < 0.0f || rect.size.y < 0.0f) field.Child("size").Fail("size must not be negative");
        rect.cornerRadius = NonNegative(field, "cornerRadius", 0.0f);
        // A 40 by 20 rectangle allows a radius up to 0.5 * 20 = 10, where the short sides become
        // half circles.
        if (rect.cornerRadius > 0.5f * std::min(rect.size.x, rect.size.y))
            field.Child("cornerRadius").Fail("corner radius is more than half the shorter side");
        rect.rotation = field.Float("rotation", 0.0f);
        return rect;
    }
    // Fail never returns, so no Shape is needed after it.
    typeField.Fail("unknown shape type '" + type + "' (polygon, circle, capsule, roundedRect)");
}

// The fallbacks passed here are 0, so a negative value must come from the file and Child(key)
// finds it. A negative fallback would end in a "missing key" fault instead.
float AttachmentReader::NonNegative(const JsonField& field, const char* key, float fallback) {
    const float value = field.Float(key, fallback);
    if (value < 0.0f) field.Child(key).Fail("must not be negative");
    return value;
}

}  // namespace anim
