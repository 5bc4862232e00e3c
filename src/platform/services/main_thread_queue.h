#pragma once
// A first-in first-out queue of actions that other threads feed and the main thread drains. The
// lock guards only the queue itself: actions run outside it, so an action may queue another.

#include <deque>
#include <functional>
#include <mutex>

namespace services {

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    void Enqueue(Action action);
    // Runs every action, oldest first, including those queued while draining.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::deque<Action> _actions;
};

}  // namespace services
