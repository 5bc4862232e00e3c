#pragma once
// How an asynchronous service operation ended, and the facility to continue on the main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class MessagingError { None, Unknown, InvalidArgument, Internal, Unavailable, Throttled, TopicInvalid };
const char* ToString(MessagingError e);

struct ServiceError {
    std::string text;
    std::optional<MessagingError> code;  // set for errors of the services themselves
};

struct TaskResult {
    enum class Status { Canceled, Faulted, Completed };
    Status status = Status::Completed;
    std::vector<ServiceError> errors;  // the flattened list, for Faulted

    static TaskResult Done() { return {}; }
    static TaskResult Fault(ServiceError e) { return {Status::Faulted, {std::move(e)}}; }
};

using TaskCallback = std::function<void(const TaskResult&)>;

// Wraps a continuation so that it runs on the main thread, whatever thread completes the task.
TaskCallback ContinueOnMainThread(TaskCallback continuation);

}  // namespace services
