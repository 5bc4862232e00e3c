/*
 * Keeps event and entry callbacks in one list, in the order they were added, and calls those whose
 * kind matches.
 */
#include "platform/anim/state_listeners.h"

#include <algorithm>

namespace anim {

int StateListeners::AddEvent(EventListener listener) {
    // The unused callback stays empty. Ids count up from 1 and are not reused after Remove.
    _listeners.push_back({_nextId, Kind::Event, std::move(listener), {}});
    return _nextId++;
}

int StateListeners::AddEntry(Kind kind, EntryListener listener) {
    _listeners.push_back({_nextId, kind, {}, std::move(listener)});
    return _nextId++;
}

void StateListeners::Remove(int id) {
    std::erase_if(_listeners, [id](const Listener& listener) { return listener.id == id; });
}

// Both fire from a copy: a listener may add or remove listeners while it runs.
void StateListeners::FireEvent(TrackEntry& entry, const EventData& event) const {
    // The copy also keeps a listener's function alive while it removes itself. One removed by an
    // earlier listener is still called this round.
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& listener : listeners)
        if (listener.kind == Kind::Event && listener.onEvent) listener.onEvent(entry, event);
}

void StateListeners::FireEntry(Kind kind, TrackEntry& entry) const {
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& listener : listeners)
        if (listener.kind == kind && listener.onEntry) listener.onEntry(entry);
}

}  // namespace anim
