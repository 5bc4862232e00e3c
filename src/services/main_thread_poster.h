#pragma once
// What a service component hands to the threads of its services: a way to run an action on the
// component in its next drain, on the main thread, only if the component still exists then.
// Made on the main thread; copied and called from any thread.

#include <functional>
#include <memory>

#include "platform/engine/tracked.h"
#include "platform/services/main_thread_queue.h"

namespace game {

template <class C>
struct MainThreadPoster {
    std::shared_ptr<services::MainThreadQueue> queue;
    engine::Ref<C> self;

    void operator()(std::function<void(C&)> action) const {
        queue->Enqueue([self = self, action = std::move(action)] {
            if (C* c = self.Get()) action(*c);
        });
    }
};

}  // namespace game
