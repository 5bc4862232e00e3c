// Loading skeleton files: values arrive as written, missing keys take their defaults, and every kind of
// fault is an error result with a tagged log line, never a crash or an exception.

#include "platform/anim/skeleton_json.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/anim/bone_timelines.h"
#include "platform/engine/log.h"

namespace anim {
namespace {

// The one valid document for this file, written so that most kinds of value appear with something
// other than its default: a negative scale, colours as hex with alpha, hex without alpha and a
// number array, three shapes, a Bezier key and an animation with a duration but no keys. The test
// below compares the loaded data with these literals, so a change here needs the matching change
// there.
const char* const GoodSkeleton = R"({
  "version": 1, "name": "zombie",
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "x": 1.5, "y": -2, "rotation": 30, "scaleX": -1, "scaleY": 2, "length": 0.4 }
  ],
  "slots": [
    { "name": "arm", "bone": "arm", "attachment": "hand", "color": "#ff800040",
      "attachments": {
        "hand": { "type": "capsule", "a": [0, 0], "b": [0.4, 0.1], "radius": 0.05,
                  "fill": [0.5, 0.25, 0, 1], "outline": "#102030", "outlineWidth": 0.02 },
        "stump": { "type": "roundedRect", "center": [1, 2], "size": [0.4, 0.2], "cornerRadius": 0.1, "rotation": 15 },
        "claw": { "type": "polygon", "points": [[0, 0], [1, 0], [0, 1]] }
      } }
  ],
  "animations": {
    "wave": { "timelines": [
      { "type": "rotate", "bone": "arm", "keys": [
        { "time": 0, "value": 5, "curve": [0.25, 0, 0.75, 1] }, { "time": 1.25, "value": -5 } ] } ] },
    "still": { "duration": 3 }
  }
})";

// Walks the loaded skeleton from bones to slots to animations. Names used as references in the
// JSON, such as a parent, a slot's bone or a timeline's bone, are expected back as indices.
TEST(SkeletonJson, GoodDataArrivesAsWritten) {
    const SkeletonLoadResult result = SkeletonJson::Parse(GoodSkeleton, "inline");
    // An assertion that stops the test, because a failed load leaves the data pointer null and the
    // next line dereferences it.
    ASSERT_TRUE(result) << result.error;
    const SkeletonData& data = *result.data;
    EXPECT_EQ(data.Name(), "zombie");

    ASSERT_EQ(data.Bones().size(), 2u);
    // Bones keep the order of the JSON array, so "arm" is at 1 and its parent "root" resolves to
    // 0.
    const BoneData& arm = data.Bones()[1];
    EXPECT_EQ(arm.parent, 0);
    EXPECT_FLOAT_EQ(arm.setup.x, 1.5f);
    EXPECT_FLOAT_EQ(arm.setup.y, -2.0f);
    EXPECT_FLOAT_EQ(arm.setup.rotation, 30.0f);
    EXPECT_FLOAT_EQ(arm.setup.scaleX, -1.0f);
    EXPECT_FLOAT_EQ(arm.setup.scaleY, 2.0f);
    EXPECT_FLOAT_EQ(arm.length, 0.4f);

    ASSERT_EQ(data.Slots().size(), 1u);
    const SlotData& slot = data.Slots()[0];
    EXPECT_EQ(slot.bone, 1);
    // The hex digits are read as red, green, blue, alpha: ff is 255, 80 is 128, 00 is 0 and 40 is
    // 64, each divided by 255.
    EXPECT_EQ(slot.color, (Color{1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f}));
    // The setup attachment is an index and is negative when there is none, so it is checked before
    // it is used as a subscript. Its exact value is left open, since nlohmann::json sorts object
    // keys and the order written in the file says nothing about the position.
    ASSERT_GE(slot.setupAttachment, 0);
    const Attachment& hand = slot.attachments[slot.setupAttachment];
    EXPECT_EQ(hand.name, "hand");
    // The shape is a variant chosen by the "type" string; get_if gives null when another
    // alternative is held, so a wrong choice fails here instead of throwing.
    const auto* capsule = std::get_if<CapsuleShape>(&hand.shape);
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->b, (Vec2{0.4f, 0.1f}));
    EXPECT_FLOAT_EQ(capsule->radius, 0.05f);
    EXPECT_EQ(hand.fill, (Color{0.5f, 0.25f, 0.0f, 1.0f}));
    // Six digits carry no alpha, which then becomes 1: 10, 20 and 30 in hex are 16, 32 and 48. The
    // fill above takes the other form, an array of components already in 0..1.
    EXPECT_EQ(hand.outline, (Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1.0f}));
    EXPECT_FLOAT_EQ(hand.outlineWidth, 0.02f);

    const auto* stump = std::get_if<RoundedRectShape>(&slot.attachments[slot.FindAttachment("stump")].shape);
    ASSERT_NE(stump, nullptr);
    EXPECT_EQ(stump->center, (Vec2{1.0f, 2.0f}));
    EXPECT_EQ(stump->size, (Vec2{0.4f, 0.2f}));
    EXPECT_FLOAT_EQ(stump->cornerRadius, 0.1f);
    EXPECT_FLOAT_EQ(stump->rotation, 15.0f);
    const auto* claw = std::get_if<PolygonShape>(&slot.attachments[slot.FindAttachment("claw")].shape);
    ASSERT_NE(claw, nullptr);
    EXPECT_EQ(claw->points.size(), 3u);

    // Duration is the last key unless given; a given one stands even without keys.
    EXPECT_FLOAT_EQ(data.AnimationDuration("wave"), 1.25f);
    EXPECT_FLOAT_EQ(data.AnimationDuration("still"), 3.0f);
    // The cast is unchecked and holds only because the sole timeline of "wave" has type "rotate".
    // Another timeline placed before it in the JSON would make this the wrong type.
    const auto& rotate = static_cast<const RotateTimeline&>(*data.FindAnimation("wave")->Timelines()[0]);
    EXPECT_EQ(rotate.BoneIndex(), 1);
    ASSERT_EQ(rotate.Keys().Keys().size(), 2u);
    EXPECT_EQ(rotate.Keys().Keys()[0].curve.GetKind(), Curve::Kind::Bezier);
    // A key keeps its value as written. The arm's setup rotation of 30 is not folded in at load.
    EXPECT_FLOAT_EQ(rotate.Keys().Keys()[1].value[0], -5.0f);
}

// Gives only names and a shape type, so every other value checked here comes from the loader.
TEST(SkeletonJson, MissingKeysTakeDefaults) {
    const SkeletonLoadResult result = SkeletonJson::Parse(R"({
      "bones": [ { "name": "root" } ],
      "slots": [ { "name": "dot", "bone": "root", "attachments": { "dot": { "type": "circle" } } } ],
      "animations": { "empty": {} }
    })",
                                                          "minimal");
    ASSERT_TRUE(result) << result.error;
    const SkeletonData& data = *result.data;
    EXPECT_EQ(data.Name(), "minimal");  // the source names an unnamed skeleton
    const BoneData& root = data.Bones()[0];
    // A bone without a parent gets -1, which cannot be confused with index 0, the first bone.
    EXPECT_EQ(root.parent, -1);
    EXPECT_FLOAT_EQ(root.setup.x, 0.0f);
    EXPECT_FLOAT_EQ(root.setup.rotation, 0.0f);
    // Scale defaults to 1 while position and rotation default to 0; a scale of 0 would collapse
    // whatever the bone carries.
    EXPECT_FLOAT_EQ(root.setup.scaleX, 1.0f);
    EXPECT_FLOAT_EQ(root.setup.scaleY, 1.0f);
    const SlotData& slot = data.Slots()[0];
    // The slot does hold an attachment, even one with the slot's own name, but it is not picked
    // unless the "attachment" key asks for it.
    EXPECT_EQ(slot.setupAttachment, -1);  // no default attachment: the slot starts empty
    EXPECT_EQ(slot.color, Color::White());
    const Attachment& dot = slot.attachments[0];
    EXPECT_EQ(dot.fill, Color::White());
    EXPECT_EQ(dot.outline, Color::Black());
    EXPECT_FLOAT_EQ(dot.outlineWidth, 0.0f);
    // A radius of 0 is accepted as a default; only a negative one is a fault, as the table below
    // checks.
    EXPECT_FLOAT_EQ(std::get<CircleShape>(dot.shape).radius, 0.0f);
    EXPECT_FLOAT_EQ(data.AnimationDuration("empty"), 0.0f);
}

// One row of the fault table. The label also becomes the test's name, so it must stay unique once
// its punctuation and spaces have turned into underscores.
struct FaultCase {
    const char* what;
    std::string json;
    const char* reason;  // must appear in the error, which names where the fault is
};

// Wraps one slot object in an otherwise valid skeleton with bones "root" and "arm", so that the
// slot is the only possible fault and its error path starts with slots[0].
std::string WithSlot(const std::string& slot) {
    return R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}], "slots": [)" + slot + "]}";
}

// Does the same for one timeline, in an animation named "run". Valid targets are bone "root", slot
// "s" and its attachment "a"; other names serve as unknown ones. Error paths start with
// animations.run.timelines[0].
std::string WithTimeline(const std::string& timeline) {
    return R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root",
               "attachments": {"a": {"type": "circle"}}}], "animations": {"run": {"timelines": [)" +
           timeline + "]}}}";
}

class SkeletonJsonFault : public testing::TestWithParam<FaultCase> {};

// Runs once for each row of the table below and holds every fault to the same contract: no data,
// an error naming both source and place, and a single log line.
TEST_P(SkeletonJsonFault, IsAnErrorWithATaggedLine) {
    const FaultCase& fault = GetParam();
    // Must exist before the parse, or the line logged during it would not be captured.
    engine::LogCapture log;
    const SkeletonLoadResult result = SkeletonJson::Parse(fault.json, "case.json");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.data, nullptr);
    EXPECT_NE(result.error.find(fault.reason), std::string::npos) << result.error;
    // Exactly one line: a fault logged again on its way up would fail here. It also guards the
    // subscript that follows.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "ANIM: " + result.error);
    EXPECT_NE(result.error.find("'case.json'"), std::string::npos);
}

// Each reason is matched as a substring, so a row can pin the full path, as in bones[0].x, or just
// the wording. Array positions count from 0: in the colour [1, 2, 1] the 2 is color[1]. In the
// last row 1e300 is a valid double but exceeds the largest float, about 3.4e38, so it is refused
// as not finite.
INSTANTIATE_TEST_SUITE_P(
    Faults, SkeletonJsonFault,
    testing::Values(
        FaultCase{"broken", R"({"bones": [)", "parse error"},
        FaultCase{"not an object", "[1, 2]", "top level: expected an object"},
        FaultCase{"no bones", "{}", "missing key 'bones'"},
        FaultCase{"bones wrong type", R"({"bones": {"name": "root"}})", "bones: expected an array"},
        FaultCase{"number as string", R"({"bones": [{"name": "root", "x": "1"}]})", "bones[0].x: expected a number"},
        FaultCase{"bool as number", R"({"bones": [{"name": "root", "rotation": true}]})", "expected a number"},
        FaultCase{"unknown parent", R"({"bones": [{"name": "arm", "parent": "root"}]})", "unknown bone 'root'"},
        FaultCase{"duplicate bone", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "duplicate bone 'a'"},
        FaultCase{"future version", R"({"version": 2, "bones": []})", "unsupported version 2"},
        FaultCase{"slot on unknown bone", WithSlot(R"({"name": "s", "bone": "leg"})"), "slots[0].bone: unknown bone"},
        FaultCase{"unknown setup attachment", WithSlot(R"({"name": "s", "bone": "arm", "attachment": "x"})"),
                  "has no attachment 'x'"},
        FaultCase{"unknown shape", WithSlot(R"({"name": "s", "bone": "arm", "attachments": {"x": {"type": "star"}}})"),
                  "slots[0].attachments.x.type: unknown shape type 'star'"},
        FaultCase{"two-point polygon", WithSlot(R"({"name": "s", "bone": "arm",
                               "attachments": {"x": {"type": "polygon", "points": [[0, 0], [1, 1]]}}})"),
                  "at least 3 points"},
        FaultCase{"negative radius",
                  WithSlot(R"({"name": "s", "bone": "arm", "attachments": {"x": {"type": "circle", "radius": -1}}})"),
                  "radius: must not be negative"},
        FaultCase{"bad hex colour", WithSlot(R"({"name": "s", "bone": "arm", "color": "#12345z"})"),
                  "hexadecimal digits"},
        FaultCase{"colour component above 1", WithSlot(R"({"name": "s", "bone": "arm", "color": [1, 2, 1]})"),
                  "color[1]: colour component outside 0..1"},
        FaultCase{"timeline on unknown bone", WithTimeline(R"({"type": "rotate", "bone": "leg", "keys": []})"),
                  "animations.run.timelines[0].bone: unknown bone 'leg'"},
        FaultCase{"timeline on unknown slot", WithTimeline(R"({"type": "color", "slot": "x", "keys": []})"),
                  "unknown slot 'x'"},
        FaultCase{"key of unknown attachment",
                  WithTimeline(R"({"type": "attachment", "slot": "s", "keys": [{"time": 0, "name": "b"}]})"),
                  "keys[0].name: slot 's' has no attachment 'b'"},
        FaultCase{"attachment key without name",
                  WithTimeline(R"({"type": "attachment", "slot": "s", "keys": [{"time": 0}]})"), "missing key 'name'"},
        FaultCase{"keys out of order",
                  WithTimeline(R"({"type": "event", "keys": [{"time": 1, "name": "a"}, {"time": 0.5, "name": "b"}]})"),
                  "keys[1].time: keys must be in time order"},
        FaultCase{"negative time", WithTimeline(R"({"type": "event", "keys": [{"time": -1, "name": "a"}]})"),
                  "time must not be negative"},
        FaultCase{"float event int",
                  WithTimeline(R"({"type": "event", "keys": [{"time": 0, "name": "a", "int": 1.5}]})"),
                  "expected an integer"},
        FaultCase{"unknown timeline", WithTimeline(R"({"type": "shear", "keys": []})"),
                  "unknown timeline type 'shear'"},
        FaultCase{"unknown curve",
                  WithTimeline(R"({"type": "rotate", "bone": "root", "keys": [{"time": 0, "curve": "smooth"}]})"),
                  "unknown curve 'smooth'"},
        FaultCase{
            "bezier going back in time",
            WithTimeline(R"({"type": "rotate", "bone": "root", "keys": [{"time": 0, "curve": [1.5, 0, 0.5, 1]}]})"),
            "Bezier control x outside 0..1"},
        FaultCase{"overflowing number", R"({"bones": [{"name": "root", "x": 1e300}]})", "expected a finite number"}),
    [](const testing::TestParamInfo<FaultCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so
        // "two-point polygon" becomes "two_point_polygon".
        std::string name = param.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// JSON text has no way to write NaN or infinity, so these values can only come from a tree built
// in code, which enters through FromJson and skips the text parser.
TEST(SkeletonJson, NonFiniteNumbersBuiltInCodeAreRefused) {
    engine::LogCapture log;
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // The extra pair of braces around the bone makes "bones" an array of one object; without
        // it the value would be the object itself and fail as a wrong type first.
        nlohmann::json root = {{"bones", {{{"name", "root"}, {"rotation", bad}}}}};
        const SkeletonLoadResult result = SkeletonJson::FromJson(root, "code");
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("bones[0].rotation: expected a finite number"), std::string::npos) << result.error;
    }
    // The capture spans both passes of the loop, so two lines mean one for NaN and one for
    // infinity.
    EXPECT_EQ(log.Lines().size(), 2u);
}

// Covers the path from disk. The directory macro must expand to a string literal, as it is joined
// to the file name at compile time.
TEST(SkeletonJson, LoadsTheFixtureFileAndReportsAMissingOne) {
    const SkeletonLoadResult good = SkeletonJson::LoadFile(DD_FIXTURES_DIR "/anim/figure.json");
    ASSERT_TRUE(good) << good.error;
    EXPECT_EQ(good.data->Name(), "figure");
    // These are "idle", "attack" and "hurt", which the animation tests play from the same file;
    // adding one to the fixture changes this count.
    EXPECT_EQ(good.data->Animations().size(), 3u);

    engine::LogCapture log;
    // A file that cannot be found comes back as a false result with a log line, the same way as a
    // fault in the content.
    const SkeletonLoadResult missing = SkeletonJson::LoadFile(DD_FIXTURES_DIR "/anim/no_such_skeleton.json");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(log.Contains("the file is missing"));
}

}  // namespace
}  // namespace anim
