/*
 * Turns skeleton JSON into a shared SkeletonData, or into a result that carries an error text.
 * LoadFile passes the file's text to Parse, which passes the parsed tree to FromJson. There bones
 * are read first, then slots, then animations, because each stage looks up names in what the
 * earlier ones stored. A fault found while reading throws, and FromJson turns it into a failed
 * result, so half-built data never reaches the caller.
 */
#include "platform/anim/skeleton_json.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/anim/animation_reader.h"
#include "platform/anim/attachment_reader.h"
#include "platform/anim/json_field.h"
#include "platform/engine/data_file.h"
#include "platform/engine/log.h"

namespace anim {

// Failures in these functions end here, so each logs one line and returns a result whose data was
// never set.
SkeletonLoadResult SkeletonJson::Fail(std::string_view source, std::string_view reason) {
    SkeletonLoadResult result;
    result.error = "failed to load skeleton '" + std::string(source) + "': " + std::string(reason);
    engine::Log::Error("ANIM: " + result.error);
    return result;
}

SkeletonLoadResult SkeletonJson::LoadFile(const std::string& path) {
    std::string why;
    std::optional<std::string> text = engine::ReadTextFile(path, why);
    if (!text) return Fail(path, "the file " + why);
    return Parse(*text, path);
}

SkeletonLoadResult SkeletonJson::Parse(std::string_view text, std::string_view source) {
    nlohmann::json root;
    try {
        // Syntax errors are caught here because the try block in FromJson starts only after
        // parsing.
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Fail(source, e.what());
    }
    return FromJson(root, source);
}

SkeletonLoadResult SkeletonJson::FromJson(const nlohmann::json& root, std::string_view source) {
    try {
        const JsonField top(root, "");
        top.ExpectObject();
        // A missing version counts as the current one. A mismatch therefore means the key is
        // present, and Child can fetch it to report its path.
        if (const int version = top.Int("version", Version); version != Version)
            top.Child("version").Fail("unsupported version " + std::to_string(version));
        auto data = std::make_shared<SkeletonData>();
        // Without a name in the file the source stands in, which is the file path when called
        // through LoadFile.
        data->SetName(top.String("name", source));
        // Bones are required, while slots and animations may be absent.
        ReadBones(top.Child("bones"), *data);
        if (auto slots = top.Find("slots")) ReadSlots(*slots, *data);
        if (auto animations = top.Find("animations")) {
            animations->ExpectObject();
            for (const auto& [name, value] : animations->Value().items())
                data->AddAnimation(
                    AnimationReader::Read(JsonField(value, animations->Path() + "." + name), name, *data));
        }
        return {std::move(data), ""};
    } catch (const LoadError& e) {
        return Fail(source, e.what());
    } catch (const std::exception& e) {
        // A fault the checks above did not foresee must still not reach the caller.
        return Fail(source, e.what());
    }
}

void SkeletonJson::ReadBones(const JsonField& bones, SkeletonData& data) {
    for (size_t i = 0, n = bones.ArraySize(); i < n; ++i) {
        const JsonField field = bones[i];
        field.ExpectObject();
        BoneData bone;
        bone.name = field.Child("name").AsString();
        // Only earlier bones are in data at this point, so the error points at the second use of a
        // name.
        if (data.FindBoneIndex(bone.name) >= 0) field.Child("name").Fail("duplicate bone '" + bone.name + "'");
        // A missing or null parent leaves the index at -1, which makes the bone a root; more than
        // one root is accepted.
        if (auto parent = field.Find("parent"); parent && !parent->Value().is_null()) {
            // Parents come first: world transforms are then computed in one pass, and no cycle can exist.
            bone.parent = data.FindBoneIndex(parent->AsString());
            // With hip listed before leg, leg gets parent 0; in the reverse order it fails here. A
            // bone naming itself fails too, as it is added only at the end of the pass.
            if (bone.parent < 0) parent->Fail("unknown bone '" + parent->AsString() + "' (a parent comes first)");
        }
        bone.setup.x = field.Float("x", 0.0f);
        bone.setup.y = field.Float("y", 0.0f);
        bone.setup.rotation = field.Float("rotation", 0.0f);
        bone.setup.scaleX = field.Float("scaleX", 1.0f);
        bone.setup.scaleY = field.Float("scaleY", 1.0f);
        bone.length = field.Float("length", 0.0f);
        // The fallback 0 passes this test, so the key exists whenever Child is asked for it.
        if (bone.length < 0.0f) field.Child("length").Fail("must not be negative");
        data.AddBone(std::move(bone));
    }
}

void SkeletonJson::ReadSlots(const JsonField& slots, SkeletonData& data) {
    // Slots are added in file order, which is the draw order, back to front.
    for (size_t i = 0, n = slots.ArraySize(); i < n; ++i) {
        const JsonField field = slots[i];
        field.ExpectObject();
        SlotData slot;
        slot.name = field.Child("name").AsString();
        if (data.FindSlotIndex(slot.name) >= 0) field.Child("name").Fail("duplicate slot '" + slot.name + "'");
        const JsonField bone = field.Child("bone");
        slot.bone = data.FindBoneIndex(bone.AsString());
        if (slot.bone < 0) bone.Fail("unknown bone '" + bone.AsString() + "'");
        // White leaves the attachment's own colours unchanged when the two are multiplied.
        slot.color = field.ColorValue("color", Color::White());
        if (auto attachments = field.Find("attachments")) {
            attachments->ExpectObject();
            // The JSON object iterates in sorted key order, so attachment indices follow the names
            // and not their order in the file.
            for (const auto& [name, value] : attachments->Value().items())
                slot.attachments.push_back(
                    AttachmentReader::Read(JsonField(value, attachments->Path() + "." + name), name));
        }
        // Must follow the loop above, because the name is looked up among the attachments just
        // read. A missing or null key leaves the default index, while a name in a slot without
        // attachments is a fault.
        if (auto setup = field.Find("attachment"); setup && !setup->Value().is_null()) {
            slot.setupAttachment = slot.FindAttachment(setup->AsString());
            if (slot.setupAttachment < 0)
                setup->Fail("slot '" + slot.name + "' has no attachment '" + setup->AsString() + "'");
        }
        data.AddSlot(std::move(slot));
    }
}

}  // namespace anim
