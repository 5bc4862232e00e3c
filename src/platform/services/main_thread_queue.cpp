/*
 * Passes actions between threads; Drain runs them one by one on its caller's thread until none is
 * left.
 */
#include "platform/services/main_thread_queue.h"

namespace services {

void MainThreadQueue::Enqueue(Action action) {
    // Calling an empty std::function throws, so it is dropped here rather than failing later in
    // Drain.
    if (!action) return;
    std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    for (;;) {
        Action next;
        {
            std::lock_guard lock(_mutex);
            if (_actions.empty()) return;
            next = std::move(_actions.front());
            _actions.pop_front();
        }
        // Already removed from the queue, so an action that throws is not run again. One that
        // always queues another keeps Drain from returning.
        next();
    }
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _actions.empty();
}

}  // namespace services
