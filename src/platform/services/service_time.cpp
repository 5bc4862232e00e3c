#include "platform/services/service_time.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

#include "platform/services/timer_thread.h"

namespace services {
namespace {
struct State {
    std::atomic<bool> driven{false};
    std::atomic<double> drivenNow{0};
    std::mutex mutex;
    std::vector<TimerThread*> timers;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
// Never destroyed: service threads that end during the program's exit still reach it.
State& S() {
    static State* s = new State;
    return *s;
}
}  // namespace

void ServiceTime::SetDriven(bool driven) {
    // A driven clock starts at zero with the scene that drives it.
    if (driven) S().drivenNow = 0;
    S().driven = driven;
}
bool ServiceTime::Driven() {
    return S().driven;
}

double ServiceTime::Now() {
    if (S().driven) return S().drivenNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - S().start).count();
}

void ServiceTime::AdvanceTo(double seconds) {
    if (!S().driven) return;
    if (seconds > S().drivenNow) S().drivenNow = seconds;
    // Under the lock: a timer cannot be unregistered (and destroyed) while it is being stepped.
    std::lock_guard lock(S().mutex);
    for (TimerThread* t : S().timers) t->StepTo(S().drivenNow);
}

void ServiceTime::Register(TimerThread* timer) {
    std::lock_guard lock(S().mutex);
    S().timers.push_back(timer);
}

void ServiceTime::Unregister(TimerThread* timer) {
    std::lock_guard lock(S().mutex);
    std::erase(S().timers, timer);
}

}  // namespace services
