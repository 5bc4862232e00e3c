/*
 * Owns a list of timelines and derives from it, once at construction, the length, a time-sorted
 * event list and the slots with attachment keys. The event list points into the timelines' own
 * keys, so it depends on them staying alive and unchanged. Apply runs the timelines in stored
 * order.
 */
#include "platform/anim/animation.h"

#include <algorithm>

#include "platform/anim/event_timeline.h"
#include "platform/anim/slot_timelines.h"

namespace anim {

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, std::optional<float> duration)
    : _name(std::move(name)), _timelines(std::move(timelines)) {
    float lastKey = 0.0f;
    for (const auto& timeline : _timelines) {
        lastKey = std::max(lastKey, timeline->LastKeyTime());
        if (timeline->Type() == TimelineType::Event) {
            for (const EventData& key : static_cast<const EventTimeline&>(*timeline).Keys())
                _eventsByTime.push_back(&key);
        } else if (timeline->Type() == TimelineType::Attachment) {
            const int slot = static_cast<const AttachmentTimeline&>(*timeline).SlotIndex();
            if (std::find(_keyedSlots.begin(), _keyedSlots.end(), slot) == _keyedSlots.end())
                _keyedSlots.push_back(slot);
        }
    }
    // An explicit duration wins even over later keys: keys up to 1.5 with a duration of 1 give 1.
    _duration = duration.value_or(lastKey);
    std::stable_sort(_eventsByTime.begin(), _eventsByTime.end(),
                     [](const EventData* x, const EventData* y) { return x->time < y->time; });
}

// Stored order beats time: with the name at 0.8 in the first event timeline and at 0.3 in the
// second, the result is 0.8.
float Animation::EventTime(std::string_view eventName) const {
    for (const auto& timeline : _timelines) {
        if (timeline->Type() != TimelineType::Event) continue;
        for (const EventData& key : static_cast<const EventTimeline&>(*timeline).Keys())
            if (key.name == eventName) return key.time;
    }
    return 0.0f;
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
    for (const auto& timeline : _timelines) timeline->Apply(skeleton, time, alpha);
}

}  // namespace anim
