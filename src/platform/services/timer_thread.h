#pragma once
// One worker thread that runs actions after a delay: how the local services answer late and on
// another thread, as the real SDKs do. Destroying it drops what has not run yet and joins.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace services {

class TimerThread {
public:
    using Action = std::function<void()>;

    TimerThread();
    ~TimerThread();
    TimerThread(const TimerThread&) = delete;
    TimerThread& operator=(const TimerThread&) = delete;

    // Runs `action` on the worker after `seconds` (0 or less: as soon as it is free).
    void After(double seconds, Action action);
    // Drops what has not run, waits for a running action and ends the thread; later After calls
    // do nothing. Owners call it before the state their actions touch goes away.
    void Stop();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    // Keyed by due time, then by arrival, so equal times keep their order.
    std::multimap<std::chrono::steady_clock::time_point, Action> _due;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace services
