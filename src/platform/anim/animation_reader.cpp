/*
 * Turns the JSON of one animation into timeline objects, checking it on the way. Read takes the
 * optional duration and hands each list element to ReadTimeline, which picks the timeline class by
 * the type string and resolves the bone or slot name to an index. The key loops share KeyTime for
 * the order of times, and the curve-based ones also share ReadCurve. A fault ends the whole read
 * through Fail, which throws, so no partly read animation is returned.
 */
#include "platform/anim/animation_reader.h"

#include "platform/anim/bone_timelines.h"
#include "platform/anim/event_timeline.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/slot_timelines.h"

namespace anim {
namespace {

// Key times are seconds from the start, never negative, in non-decreasing order.
float KeyTime(const JsonField& key, float previous) {
    const JsonField field = key.Child("time");
    const float time = field.AsFloat();
    if (time < 0.0f) field.Fail("time must not be negative");
    // Equal times pass, so two keys may share a moment: 0, 0.5, 0.5 is accepted, while 0, 0.5, 0.4
    // fails at the third key.
    if (time < previous) field.Fail("keys must be in time order");
    return time;
}

// "linear" (the default), "stepped", or Bezier controls [cx1, cy1, cx2, cy2] with both x in 0..1.
Curve ReadCurve(const JsonField& key) {
    auto field = key.Find("curve");
    if (!field) return Curve::Linear();
    if (field->Value().is_string()) {
        const std::string name = field->AsString();
        if (name == "linear") return Curve::Linear();
        if (name == "stepped") return Curve::Stepped();
        field->Fail("unknown curve '" + name + "' (linear, stepped or [cx1, cy1, cx2, cy2])");
    }
    if (field->ArraySize() != 4) field->Fail("expected a curve name or [cx1, cy1, cx2, cy2]");
    const float cx1 = (*field)[0].AsFloat();
    const float cx2 = (*field)[2].AsFloat();
    // Keeping both x controls in 0..1 stops the curve from running backwards in time, so each
    // moment has one value. The y controls are free, which lets a curve overshoot its end values.
    if (cx1 < 0.0f || cx1 > 1.0f || cx2 < 0.0f || cx2 > 1.0f) field->Fail("Bezier control x outside 0..1");
    return Curve::Bezier(cx1, (*field)[1].AsFloat(), cx2, (*field)[3].AsFloat());
}

// Reads the keys of any timeline that interpolates N floats. The caller's readValue extracts just
// the values, while time and curve are handled the same way for all of them.
template <int N, typename ReadValue>
Keyframes<N> ReadCurveKeys(const JsonField& keys, ReadValue readValue) {
    Keyframes<N> result;
    float previous = 0.0f;
    for (size_t i = 0, n = keys.ArraySize(); i < n; ++i) {
        const JsonField key = keys[i];
        key.ExpectObject();
        typename Keyframes<N>::Key parsed;
        // The accepted time becomes the lower bound for the next key. Since previous starts at 0,
        // the first key is held to the same rule.
        parsed.time = previous = KeyTime(key, previous);
        parsed.value = readValue(key);
        parsed.curve = ReadCurve(key);
        result.Add(parsed);
    }
    return result;
}

}  // namespace

Animation AnimationReader::Read(const JsonField& field, std::string name, const SkeletonData& skeleton) {
    field.ExpectObject();
    // Stays empty when the field is missing, which makes Animation use its last key time; an
    // explicit 0 is kept as a length of 0.
    std::optional<float> duration;
    if (auto durationField = field.Find("duration")) {
        duration = durationField->AsFloat();
        if (*duration < 0.0f) durationField->Fail("duration must not be negative");
    }
    std::vector<std::unique_ptr<Timeline>> timelines;
    // A missing list is no fault: it gives an animation without timelines, whose length is 0
    // unless a duration was stated.
    if (auto list = field.Find("timelines"))
        for (size_t i = 0, n = list->ArraySize(); i < n; ++i) timelines.push_back(ReadTimeline((*list)[i], skeleton));
    return Animation(std::move(name), std::move(timelines), duration);
}

std::unique_ptr<Timeline> AnimationReader::ReadTimeline(const JsonField& field, const SkeletonData& skeleton) {
    field.ExpectObject();
    const JsonField typeField = field.Child("type");
    const std::string type = typeField.AsString();
    // Type and keys are fetched before the type is examined, since every kind of timeline needs
    // both.
    const JsonField keys = field.Child("keys");
    if (type == "rotate") {
        const int bone = BoneIndex(field, skeleton);
        return std::make_unique<RotateTimeline>(
            bone, ReadCurveKeys<1>(keys, [](const JsonField& key) { return std::array{key.Float("value", 0.0f)}; }));
    }
    if (type == "translate" || type == "scale") {
        const int bone = BoneIndex(field, skeleton);
        // An omitted axis takes the value that changes nothing: a scale key with just x = 2 gives
        // (2, 1), a translate key with just x = 2 gives (2, 0).
        const float fallback = type == "scale" ? 1.0f : 0.0f;
        auto values = ReadCurveKeys<2>(keys, [fallback](const JsonField& key) {
            return std::array{key.Float("x", fallback), key.Float("y", fallback)};
        });
        if (type == "scale") return std::make_unique<ScaleTimeline>(bone, std::move(values));
        return std::make_unique<TranslateTimeline>(bone, std::move(values));
    }
    if (type == "color") {
        const int slot = SlotIndex(field, skeleton);
        return std::make_unique<ColorTimeline>(slot, ReadCurveKeys<4>(keys, [](const JsonField& key) {
                                                   // Unlike the numeric values above, the colour has no
                                                   // fallback and must be present in each key.
                                                   const Color c = key.Child("color").AsColor();
                                                   return std::array{c.r, c.g, c.b, c.a};
                                               }));
    }
    if (type == "attachment") return ReadAttachments(keys, skeleton, SlotIndex(field, skeleton));
    if (type == "event") return ReadEvents(keys);
    // Fail throws, so control never runs off the end of this function without a return value.
    typeField.Fail("unknown timeline type '" + type + "' (rotate, translate, scale, attachment, color, event)");
}

// Event keys belong to no bone or slot and carry no curve. Time and name are required, while the
// three payload fields fall back to defaults.
std::unique_ptr<Timeline> AnimationReader::ReadEvents(const JsonField& keys) {
    std::vector<EventData> events;
    float previous = 0.0f;
    for (size_t i = 0, n = keys.ArraySize(); i < n; ++i) {
        const JsonField key = keys[i];
        key.ExpectObject();
        EventData event;
        event.time = previous = KeyTime(key, previous);
        event.name = key.Child("name").AsString();
        event.intValue = key.Int("int", 0);
        event.floatValue = key.Float("float", 0.0f);
        event.stringValue = key.String("string", "");
        events.push_back(std::move(event));
    }
    return std::make_unique<EventTimeline>(std::move(events));
}

std::unique_ptr<Timeline> AnimationReader::ReadAttachments(const JsonField& keys, const SkeletonData& skeleton,
                                                           int slot) {
    // The index needs no range check here, because SlotIndex has already rejected unknown names
    // before this call.
    const SlotData& slotData = skeleton.Slots()[slot];
    std::vector<AttachmentTimeline::Key> result;
    float previous = 0.0f;
    for (size_t i = 0, n = keys.ArraySize(); i < n; ++i) {
        const JsonField key = keys[i];
        key.ExpectObject();
        AttachmentTimeline::Key parsed;
        parsed.time = previous = KeyTime(key, previous);
        // The name is required even to remove: null says so on purpose, a missing key is a slip.
        const JsonField name = key.Child("name");
        if (!name.Value().is_null()) {
            // Attachment names are looked up within this slot alone, so a name that exists just on
            // another slot is a fault. A null name skips the lookup and leaves the key's default
            // attachment.
            parsed.attachment = slotData.FindAttachment(name.AsString());
            if (parsed.attachment < 0)
                name.Fail("slot '" + slotData.name + "' has no attachment '" + name.AsString() + "'");
        }
        result.push_back(parsed);
    }
    return std::make_unique<AttachmentTimeline>(slot, std::move(result));
}

// Turns the lookup's negative result into a load error placed on the name field, so callers always
// receive a usable index.
int AnimationReader::BoneIndex(const JsonField& field, const SkeletonData& skeleton) {
    const JsonField name = field.Child("bone");
    const int index = skeleton.FindBoneIndex(name.AsString());
    if (index < 0) name.Fail("unknown bone '" + name.AsString() + "'");
    return index;
}

int AnimationReader::SlotIndex(const JsonField& field, const SkeletonData& skeleton) {
    const JsonField name = field.Child("slot");
    const int index = skeleton.FindSlotIndex(name.AsString());
    if (index < 0) name.Fail("unknown slot '" + name.AsString() + "'");
    return index;
}

}  // namespace anim
