#include "platform/services/timer_thread.h"

#include <chrono>

#include "platform/services/service_time.h"

namespace services {

TimerThread::TimerThread() {
    _thread = std::thread([this] { Run(); });
    ServiceTime::Register(this);
}

TimerThread::~TimerThread() {
    Stop();
}

void TimerThread::Stop() {
    // Waits for a clock step in progress, which holds the same lock, so no step reaches this timer
    // afterwards.
    ServiceTime::Unregister(this);
    // Declared outside the lock so that the dropped actions, and whatever they captured, are
    // destroyed without it.
    std::multimap<double, Action> dropped;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_due);
    }
    _wake.notify_all();
    _stepped.notify_all();
    // Waits for a running action, so Stop() must not be called from one: a thread cannot join
    // itself.
    if (_thread.joinable()) _thread.join();
}

void TimerThread::After(double seconds, Action action) {
    if (!action) return;
    double at = ServiceTime::Now() + (seconds > 0 ? seconds : 0);
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _due.emplace(at, std::move(action));
    }
    _wake.notify_all();
}

void TimerThread::StepTo(double now) {
    std::unique_lock lock(_mutex);
    if (_stopping) return;
    _stepTarget = now;
    // Nothing due by then and no action running (which could add some): the step is already
    // done, and most frames have nothing due. Waking the worker for it costs two thread switches.
    if (!_running && (_due.empty() || _due.begin()->first > now)) return;
    long asked = ++_stepAsked;
    _wake.notify_all();
    _stepped.wait(lock, [&] { return _stepDone >= asked || _stopping; });
}

void TimerThread::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        const bool driven = ServiceTime::Driven();
        double now = driven ? _stepTarget : ServiceTime::Now();
        auto first = _due.begin();
        if (first != _due.end() && first->first <= now) {
            Action action = std::move(first->second);
            _due.erase(first);
            _running = true;
            lock.unlock();
            action();
            lock.lock();
            _running = false;
            continue;
        }
        if (driven) {
            if (_stepDone < _stepAsked) {
                _stepDone = _stepAsked;
                _stepped.notify_all();
            }
            // A bounded wait: the clock may switch to live while nothing is stepped.
            _wake.wait_for(lock, std::chrono::milliseconds(50));
        } else if (first == _due.end()) {
            _wake.wait_for(lock, std::chrono::milliseconds(50));
        } else {
            double left = first->first - now;
            _wake.wait_for(lock, std::chrono::duration<double>(std::min(left, 0.05)));
        }
    }
    _stepDone = _stepAsked;
    _stepped.notify_all();
}

}  // namespace services
