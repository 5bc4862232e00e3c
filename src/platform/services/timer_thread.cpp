#include "platform/services/timer_thread.h"

namespace services {

TimerThread::TimerThread() : _thread([this] { Run(); }) {}

TimerThread::~TimerThread() { Stop(); }

void TimerThread::Stop() {
    std::multimap<std::chrono::steady_clock::time_point, Action> dropped;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_due);
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void TimerThread::After(double seconds, Action action) {
    if (!action) return;
    auto at = std::chrono::steady_clock::now() +
              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  std::chrono::duration<double>(seconds > 0 ? seconds : 0));
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _due.emplace(at, std::move(action));
    }
    _wake.notify_all();
}

void TimerThread::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (_due.empty()) {
            _wake.wait(lock);
            continue;
        }
        auto first = _due.begin();
        if (first->first > std::chrono::steady_clock::now()) {
            _wake.wait_until(lock, first->first);
            continue;
        }
        Action action = std::move(first->second);
        _due.erase(first);
        lock.unlock();
        action();
        lock.lock();
    }
}

}  // namespace services
