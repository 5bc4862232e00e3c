#pragma once
// A timeline of named moments. It poses nothing; the animation state fires its keys as time passes them.

#include <vector>

#include "platform/anim/event_data.h"
#include "platform/anim/timeline.h"

namespace anim {

class EventTimeline final : public Timeline {
public:
    explicit EventTimeline(std::vector<EventData> keys) : _keys(std::move(keys)) {}
    TimelineType Type() const override { return TimelineType::Event; }
    float LastKeyTime() const override { return _keys.empty() ? 0.0f : _keys.back().time; }
    void Apply(Skeleton&, float, float) const override {}
    const std::vector<EventData>& Keys() const { return _keys; }

private:
    std::vector<EventData> _keys;  // in non-decreasing time
};

}  // namespace anim
