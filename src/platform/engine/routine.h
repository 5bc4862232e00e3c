#pragma once
// Routines: C++ coroutines that a component hosts and the scene resumes each frame. A routine
// waits with `co_await` on game time, real time, the next frame, the end of the frame, a
// condition, or another routine. Stopping the host (deactivating or destroying its object)
// ends the routine where it waits, so code after the wait never runs.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct WaitState {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, Routine };
    Kind kind = Kind::NextFrame;
    float seconds = 0;    // for the two timed waits: the duration asked for
    double resumeAt = 0;  // filled in by the scheduler when the wait begins
    long long sinceFrame = 0;
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitState wait;
        bool waitArmed = false;  // set when the routine suspends on a new wait
        Routine* awaitedChild = nullptr;
        std::unique_ptr<Routine> child;  // the routine this one waits on, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitState w) {
            wait = std::move(w);
            waitArmed = true;
            return {};
        }
        Awaiter await_transform(Routine r);
    };

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_h); }
    bool Done() const { return !_h || _h.done(); }
    Handle GetHandle() const { return _h; }
    void Reset() {
        if (_h) _h.destroy();
        _h = {};
    }

private:
    Handle _h;
};

// The waits a routine can `co_await`.
inline WaitState NextFrame() {
    return {WaitState::Kind::NextFrame, 0, 0, 0, {}};
}
inline WaitState WaitSeconds(float s) {
    return {WaitState::Kind::GameSeconds, s, 0, 0, {}};
}
inline WaitState WaitRealSeconds(float s) {
    return {WaitState::Kind::RealSeconds, s, 0, 0, {}};
}
inline WaitState EndOfFrame() {
    return {WaitState::Kind::EndOfFrame, 0, 0, 0, {}};
}
inline WaitState WaitUntil(std::function<bool()> cond) {
    return {WaitState::Kind::Until, 0, 0, 0, std::move(cond)};
}

}  // namespace engine
