// Playing animations: keyed poses between keys, event keys fired once per pass, completion, time scales,
// slot timelines against attachments the game changed, queues, crossfades and listeners that change
// the track while it is being updated.

#include "platform/anim/animation_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_for_test.h"
#include "platform/anim/skeleton.h"
#include "platform/engine/log.h"

namespace anim {
namespace {

const char* const Rig = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "rotation": 10}],
  "animations": {
    "curves": {"timelines": [{"type": "rotate", "bone": "arm", "keys": [
      {"time": 0, "value": 0}, {"time": 1, "value": 100, "curve": "stepped"},
      {"time": 2, "value": 50, "curve": [0.25, 0, 0.75, 1]}, {"time": 3, "value": 150}]}]},
    "beat": {"duration": 1, "timelines": [{"type": "event", "keys": [
      {"time": 0, "name": "begin"}, {"time": 0.5, "name": "mid"}, {"time": 1, "name": "end"}]}]},
    "low": {"timelines": [{"type": "rotate", "bone": "arm", "keys": [{"time": 0, "value": 0}]}]},
    "high": {"timelines": [{"type": "rotate", "bone": "arm", "keys": [{"time": 0, "value": 40}]}]}
  }})";

// Writes what the state reports as "kind:name" lines, in order.
struct Recorder {
    explicit Recorder(AnimationState& state) {
        state.AddEventListener([this](TrackEntry&, const EventData& e) { lines.push_back("event:" + e.name); });
        state.AddStartListener([this](TrackEntry& t) { lines.push_back("start:" + t.GetAnimation().Name()); });
        state.AddCompleteListener([this](TrackEntry& t) { lines.push_back("complete:" + t.GetAnimation().Name()); });
        state.AddEndListener([this](TrackEntry& t) { lines.push_back("end:" + t.GetAnimation().Name()); });
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

struct PoseCase {
    float time;
    float rotation;  // the arm's local rotation: setup 10 plus the keyed value
};

TEST(AnimationState, PosesBetweenKeysByTheirCurves) {
    auto data = LoadForTest(Rig);
    Skeleton skeleton(data);
    AnimationState state(data);
    TrackEntry* entry = state.SetAnimation(0, "curves", false);
    ASSERT_NE(entry, nullptr);

    const PoseCase cases[] = {
        {0.0f, 10.0f},  {0.25f, 35.0f},   // linear
        {1.0f, 110.0f}, {1.99f, 110.0f},  // stepped: held until the next key
        {2.0f, 60.0f},  {2.5f, 110.0f},   // a symmetric ease passes the middle at half way
        {3.0f, 160.0f}, {7.0f, 160.0f},   // a non-looping animation holds its last pose
    };
    for (const PoseCase& c : cases) {
        entry->SetTrackTime(c.time);
        state.Update(0.0f);
        state.Apply(skeleton);
        EXPECT_NEAR(skeleton.FindBone("arm")->Local().rotation, c.rotation, 1e-3f) << "at " << c.time;
    }
    // Eased in: a quarter of the way through, the value has moved less than a straight line would.
    entry->SetTrackTime(2.25f);
    state.Apply(skeleton);
    const float eased = skeleton.FindBone("arm")->Local().rotation;
    EXPECT_GT(eased, 60.0f);
    EXPECT_LT(eased, 85.0f);

    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.FindBone("arm")->WorldRotationX(), eased, 1e-3f);
}

TEST(AnimationState, LoopFiresEachKeyOncePerPass) {
    auto data = LoadForTest(Rig);
    AnimationState state(data);
    Recorder record(state);
    state.SetAnimation(0, "beat", true);
    EXPECT_EQ(record.Take(), (Lines{"start:beat"}));

    // Frames that land exactly on the keys: a key on a frame's end fires in that frame and not again in the
    // next; at each wrap the key at the end and the key at the start of the next pass both fire.
    for (int frame = 0; frame < 26; ++frame) state.Update(0.125f);
    const Lines pass = {"event:begin", "event:mid", "event:end", "complete:beat"};
    Lines expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
    expected.push_back("event:begin");
    EXPECT_EQ(record.Take(), expected);

    // One long step through several passes gives the same, in order.
    state.SetAnimation(0, "beat", true);
    record.Take();
    state.Update(2.75f);
    EXPECT_EQ(record.Take(), (Lines{"event:begin", "event:mid", "event:end", "complete:beat", "event:begin",
                                    "event:mid", "event:end", "complete:beat", "event:begin", "event:mid"}));

    // A step over more passes than anything could follow ends, and reports only the last of them.
    for (float scale : {1e6f, 1e30f}) {
        state.SetAnimation(0, "beat", true)->SetTimeScale(scale);
        record.Take();
        state.Update(1.0f);
        const Lines fired = record.Take();
        EXPECT_FALSE(fired.empty()) << scale;
        EXPECT_LT(fired.size(), 5000u) << scale;
    }
}

TEST(AnimationState, KeyAtZeroFiresOnTheFirstUpdateEvenWithoutTime) {
    auto data = LoadForTest(Rig);
    AnimationState state(data);
    Recorder record(state);
    state.SetAnimation(0, "beat", false);
    record.Take();
    state.Update(0.0f);  // applying a fresh animation at once still passes its start
    EXPECT_EQ(record.Take(), (Lines{"event:begin"}));
    state.Update(0.0f);
    state.Update(0.25f);
    EXPECT_TRUE(record.Take().empty());
}

TEST(AnimationState, OneShotFiresInTimeOrderCompletesOnceAndHolds) {
    auto data = LoadFixture();
    Skeleton skeleton(data);
    AnimationState state(data);
    Recorder record(state);
    std::vector<EventData> values;
    state.AddEventListener([&](TrackEntry&, const EventData& e) { values.push_back(e); });
    TrackEntry* attack = state.SetAnimation(0, "attack", false);
    record.Take();

    state.Update(0.5f);
    state.Apply(skeleton);
    // Both event timelines fire, merged by time.
    EXPECT_EQ(record.Take(), (Lines{"event:attack", "event:windup", "event:Attack", "event:attack"}));
    EXPECT_EQ(values.back().intValue, 1);
    EXPECT_FLOAT_EQ(values.back().floatValue, 2.5f);
    EXPECT_EQ(values.back().stringValue, "bow");
    EXPECT_FALSE(attack->IsComplete());
    EXPECT_EQ(skeleton.FindSlot("weapon")->GetAttachment()->name, "bow");

    state.Update(0.5f);
    state.Update(2.0f);
    state.Apply(skeleton);
    EXPECT_EQ(record.Take(), (Lines{"complete:attack"}));
    EXPECT_TRUE(attack->IsComplete());
    EXPECT_FLOAT_EQ(attack->AnimationTime(), 0.8f);
    EXPECT_NEAR(skeleton.FindBone("arm")->Local().rotation, -135.0f, 1e-4f);  // setup -90, keyed -45
    EXPECT_EQ(skeleton.FindSlot("weapon")->GetAttachment(), nullptr);         // removed by its timeline at 0.6
}

TEST(AnimationState, SlotTimelinesLeaveAloneWhatTheyDoNotKey) {
    auto data = LoadFixture();
    Skeleton skeleton(data);
    AnimationState state(data);
    skeleton.SetAttachment("weapon", nullptr);  // a piece knocked off by the game

    state.SetAnimation(0, "hurt", false);
    state.Update(0.1f);
    state.Apply(skeleton);
    const Slot& body = *skeleton.FindSlot("body");
    EXPECT_EQ(skeleton.FindSlot("head")->GetAttachment()->name, "head_hurt");
    EXPECT_EQ(skeleton.FindSlot("weapon")->GetAttachment(), nullptr);
    const Color halfway = body.GetColor();  // white towards #ff000080
    EXPECT_NEAR(halfway.g, 0.5f, 1e-3f);
    EXPECT_NEAR(halfway.a, 0.5f + 0.5f * 128 / 255.0f, 1e-3f);
    skeleton.SetColor({1.0f, 1.0f, 0.5f, 0.5f});
    EXPECT_NEAR(skeleton.DrawColor(body).b, halfway.b * 0.5f, 1e-6f);
    EXPECT_NEAR(skeleton.DrawColor(body).a, halfway.a * 0.5f, 1e-6f);

    // Once the animation that keyed the head stops, the head goes back to its setup attachment and the body
    // to its setup colour; the game's removal and the skeleton tint stay.
    state.SetAnimation(0, "idle", true);
    state.Update(0.1f);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("head")->GetAttachment()->name, "head");
    EXPECT_EQ(body.GetColor(), Color::White());
    EXPECT_EQ(skeleton.FindSlot("weapon")->GetAttachment(), nullptr);
    EXPECT_EQ(skeleton.GetColor(), (Color{1.0f, 1.0f, 0.5f, 0.5f}));
}

TEST(AnimationState, TimeScalesOfStateAndEntryMultiply) {
    auto data = LoadForTest(Rig);
    AnimationState state(data);
    Recorder record(state);
    TrackEntry* entry = state.SetAnimation(0, "beat", true);
    state.Update(0.0f);
    record.Take();

    state.SetTimeScale(2.0f);
    entry->SetTimeScale(0.5f);
    state.Update(0.25f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.25f);

    state.SetTimeScale(0.0f);  // a frozen machine: no time passes and no key fires
    state.Update(5.0f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.25f);
    state.SetTimeScale(1.0f);
    entry->SetTimeScale(0.0f);
    state.Update(5.0f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.25f);
    EXPECT_TRUE(record.Take().empty());

    entry->SetTimeScale(4.0f);
    state.Update(0.125f);
    EXPECT_EQ(record.Take(), (Lines{"event:mid"}));
}

TEST(AnimationState, JumpingIntoALoopSkipsTheKeysBefore) {
    auto data = LoadFixture();
    Skeleton skeleton(data);
    AnimationState state(data);
    Recorder record(state);
    TrackEntry* idle = state.SetAnimation(0, "idle", true);
    idle->SetTimeScale(1.0f);
    idle->SetTrackTime(15.0f / 30.0f);  // 15 frames of a 30 fps clock: half a second in
    record.Take();
    state.Update(0.0f);
    state.Apply(skeleton);
    EXPECT_EQ(record.Take(), (Lines{"event:step"}));  // the key at 0.5, not the one at 0
    EXPECT_FLOAT_EQ(idle->AnimationTime(), 0.5f);
    EXPECT_NEAR(skeleton.FindBone("torso")->Local().rotation, 100.0f, 1e-4f);
}

TEST(AnimationState, ListenerMayReplaceTheEntryItIsToldAbout) {
    auto data = LoadFixture();
    AnimationState state(data);
    Recorder record(state);
    state.AddCompleteListener([&](TrackEntry& entry) {
        if (entry.GetAnimation().Name() == "attack") state.SetAnimation(0, "idle", true);
    });
    state.SetAnimation(0, "attack", false);
    record.Take();
    state.Update(1.0f);
    EXPECT_EQ(record.Take(), (Lines{"event:attack", "event:windup", "event:Attack", "event:attack", "complete:attack",
                                    "end:attack", "start:idle"}));
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->GetAnimation().Name(), "idle");
    state.Update(0.0f);
    EXPECT_EQ(record.Take(), (Lines{"event:step"}));

    state.ClearTrack(0);
    EXPECT_EQ(record.Take(), (Lines{"end:idle"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(AnimationState, QueuedEntryStartsWhenThePreviousEndsWithTheTimeLeftOver) {
    auto data = LoadFixture();
    AnimationState state(data);
    Recorder record(state);
    state.SetAnimation(0, "attack", false);
    TrackEntry* idle = state.AddAnimation(0, "idle", true);
    ASSERT_NE(idle, nullptr);
    EXPECT_FLOAT_EQ(idle->Delay(), 0.8f);
    record.Take();

    // In two steps, so the hand-over falls inside the second one and not on a round sum.
    state.Update(0.3f);
    state.Update(0.6f);
    Lines lines = record.Take();
    const Lines tail = {"complete:attack", "end:attack", "start:idle", "event:step"};
    ASSERT_GE(lines.size(), tail.size());
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()), tail);
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_NEAR(idle->TrackTime(), 0.1f, 1e-5f);
}

TEST(AnimationState, CrossfadeBlendsFromTheOldPose) {
    auto data = LoadForTest(Rig);
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "low", true);
    state.Update(0.1f);
    state.SetAnimation(0, "high", true)->SetMixDuration(0.2f);
    const float arm = [&] {
        state.Update(0.1f);
        state.Apply(skeleton);
        return skeleton.FindBone("arm")->Local().rotation;
    }();
    EXPECT_NEAR(arm, 30.0f, 1e-4f);  // half way from 10 to 50
    state.Update(0.1f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->Local().rotation, 50.0f, 1e-4f);
}

TEST(AnimationState, ContentFaultsAreErrorLines) {
    auto data = LoadForTest(Rig);
    AnimationState state(data);
    Skeleton other(LoadFixture());
    engine::LogCapture log;
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "beat", true), nullptr);
    EXPECT_EQ(state.AddAnimation(AnimationState::MaxTracks, "beat", true), nullptr);
    EXPECT_FALSE(state.Apply(other));
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("ANIM: skeleton 'test' has no animation 'fly'"));
}

}  // namespace
}  // namespace anim
