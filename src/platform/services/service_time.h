#pragma once
// The clock the local services answer by. Live (a window) it is the steady wall clock, and each
// service thread runs its actions when they fall due. Driven (headless runs and tests, which run
// as fast as they can) it is the scene's real-time clock: each frame the main thread steps every
// service thread up to the frame's time and waits until they have run what fell due, so the
// answers still come on the service threads, in the same frames on every run.

namespace services {

class TimerThread;

class ServiceTime {
public:
    static void SetDriven(bool driven);
    static bool Driven();
    // Seconds on the services' clock.
    static double Now();
    // Driven only, on the main thread: moves the clock to `seconds` and steps every timer thread.
    static void AdvanceTo(double seconds);

private:
    friend class TimerThread;
    static void Register(TimerThread* timer);
    static void Unregister(TimerThread* timer);
};

}  // namespace services
