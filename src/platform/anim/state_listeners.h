#pragma once
// The callbacks an AnimationState calls: for event keys, and for entries starting, completing a pass
// and ending. Listeners added or removed during a call take effect from the next call on.

#include <functional>
#include <vector>

#include "platform/anim/event_data.h"

namespace anim {

class TrackEntry;

class StateListeners {
public:
    using EventListener = std::function<void(TrackEntry&, const EventData&)>;
    using EntryListener = std::function<void(TrackEntry&)>;
    enum class Kind { Event, Start, Complete, End };

    // Each returns an id for Remove.
    int AddEvent(EventListener listener);
    int AddEntry(Kind kind, EntryListener listener);
    void Remove(int id);

    void FireEvent(TrackEntry& entry, const EventData& event) const;
    void FireEntry(Kind kind, TrackEntry& entry) const;

private:
    struct Listener {
        int id = 0;
        Kind kind = Kind::Event;
        EventListener onEvent;
        EntryListener onEntry;
    };

    std::vector<Listener> _listeners;
    int _nextId = 1;
};

}  // namespace anim
