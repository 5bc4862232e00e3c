#pragma once
// A named animation of a skeleton: its timelines in stored order and its length in seconds.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/event_data.h"
#include "platform/anim/timeline.h"

namespace anim {

class Skeleton;

class Animation {
public:
    // Without an explicit duration the animation lasts until its last key.
    Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines,
              std::optional<float> duration = std::nullopt);

    const std::string& Name() const { return _name; }
    float Duration() const { return _duration; }
    const std::vector<std::unique_ptr<Timeline>>& Timelines() const { return _timelines; }

    // Time of the first key named eventName: event timelines in stored order, each one's keys in order,
    // exact case-sensitive match. 0 when there is none, so a caller waiting for it acts at once.
    float EventTime(std::string_view eventName) const;
    // Every event key of every event timeline sorted by time (stored order among equal times): the order
    // in which the animation state fires them.
    const std::vector<const EventData*>& EventsByTime() const { return _eventsByTime; }
    // Slots whose attachment this animation keys; they return to their setup attachment when it stops.
    const std::vector<int>& KeyedSlots() const { return _keyedSlots; }

    // Poses the skeleton at `time` (seconds into the animation); see Timeline::Apply for alpha.
    void Apply(Skeleton& skeleton, float time, float alpha) const;

private:
    std::string _name;
    std::vector<std::unique_ptr<Timeline>> _timelines;
    float _duration = 0.0f;
    std::vector<const EventData*> _eventsByTime;
    std::vector<int> _keyedSlots;
};

}  // namespace anim
