#pragma once
// One worker thread that runs actions after a delay on the services' clock: how the local
// services answer late and on another thread, as the real SDKs do. Stop (or destruction) drops
// what has not run yet and joins.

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
    friend class ServiceTime;
    // Driven clock: runs everything due by `now` (also what those actions schedule for then) and
    // returns once it has.
    void StepTo(double now);
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake, _stepped;
    // Keyed by due time on the services' clock, then by arrival, so equal times keep their order.
    std::multimap<double, Action> _due;
    bool _stopping = false;
    bool _running = false;  // the worker is in an action, with the lock let go
    double _stepTarget = -1;
    long _stepAsked = 0, _stepDone = 0;
    std::thread _thread;
};

}  // namespace services
