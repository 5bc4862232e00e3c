/*
 * Sends main-thread lines straight to the engine's log and holds lines from other threads in one
 * shared list, which Flush() empties in order.
 */
#include "platform/services/thread_log.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace services {
namespace {
struct Held {
    std::mutex mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    // Starts as whichever thread first uses the log, until SetMainThread() says otherwise.
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
};
Held& State() {
    static Held* held = new Held;  // never destroyed: service threads may log during exit
    return *held;
}
}  // namespace

void ThreadLog::SetMainThread() {
    State().mainThread = std::this_thread::get_id();
}

void ThreadLog::Write(engine::LogLevel level, std::string_view line) {
    Held& s = State();
    if (std::this_thread::get_id() == s.mainThread.load()) {
        Flush();  // lines from other threads came first
        engine::Log::Write(level, line);
        return;
    }
    // The text is copied because the caller's view may not outlive this call.
    std::lock_guard lock(s.mutex);
    s.lines.emplace_back(level, std::string(line));
}

void ThreadLog::Flush() {
    Held& s = State();
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    {
        // Takes the whole list in one swap and writes it unlocked, so service threads can go on
        // logging meanwhile; their new lines wait for the next flush.
        std::lock_guard lock(s.mutex);
        lines.swap(s.lines);
    }
    for (auto& [level, line] : lines) engine::Log::Write(level, line);
}

}  // namespace services
