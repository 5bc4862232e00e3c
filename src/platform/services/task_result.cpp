/*
 * Moves a task's continuation from the thread that finished the task to the main thread, through
 * its queue.
 */
#include "platform/services/task_result.h"

#include "platform/services/service_pump.h"

namespace services {

TaskCallback ContinueOnMainThread(TaskCallback continuation) {
    return [continuation = std::move(continuation)](const TaskResult& result) {
        // Captures copies, since the caller's result may be gone when the queue is drained.
        MainThread().Enqueue([continuation, result] {
            if (continuation) continuation(result);
        });
    };
}

}  // namespace services
