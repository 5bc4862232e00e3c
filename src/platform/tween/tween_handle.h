#pragma once
// What callers keep of a tween: a weak reference with fluent setters. Once the tween is finished
// or killed every call is a no-op and the queries answer false, so holding a handle past the
// tween's life is always safe.
//
//   manager.To(target, getter, setter, end, 0.5f).SetEase(Ease::OutBack).SetDelay(1).OnComplete(done);

#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/tween.h"

namespace tween {

// The operations every handle has; Self is the handle type, so chains keep their type.
template <class Self>
class HandleOps {
public:
    Self SetEase(Ease ease) const {
        return With([&](Tween& t) { t.SetEase(ease); });
    }
    Self SetEase(const AnimationCurve& curve) const {
        return With([&](Tween& t) { t.SetEase(curve); });
    }
    Self SetDelay(float seconds) const {
        return With([&](Tween& t) { t.SetDelay(seconds); });
    }
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return With([&](Tween& t) { t.SetLoops(loops, type); });
    }
    Self SetClock(Clock clock) const {
        return With([&](Tween& t) { t.SetClock(clock); });
    }
    // Off for animations that are restarted later (designer animations restarted by id).
    Self SetAutoKill(bool autoKill) const {
        return With([&](Tween& t) { t.SetAutoKill(autoKill); });
    }
    Self SetId(TweenId id) const {
        return With([&](Tween& t) { t.SetId(std::move(id)); });
    }
    // The end value is an offset from the value captured at the start. Set before From().
    Self SetRelative(bool relative = true) const {
        return With([&](Tween& t) { t.SetRelative(relative); });
    }
    // From mode: the target jumps to the end value now and tweens back to its current value.
    Self From() const {
        return With([&](Tween& t) { t.SetFrom(); });
    }
    Self OnComplete(std::function<void()> callback) const {
        return With([&](Tween& t) { t.SetOnComplete(std::move(callback)); });
    }
    Self OnKill(std::function<void()> callback) const {
        return With([&](Tween& t) { t.SetOnKill(std::move(callback)); });
    }

    void Pause() const {
        With([](Tween& t) { t.Pause(); });
    }
    void Play() const {
        With([](Tween& t) { t.Play(); });
    }
    void Restart() const {
        With([](Tween& t) { t.Restart(); });
    }
    void Complete() const {
        With([](Tween& t) { t.Complete(); });
    }
    void Kill(bool complete = false) const {
        With([&](Tween& t) { t.Kill(complete); });
    }

    bool IsActive() const { return Live() != nullptr; }  // not yet killed (a finished non-auto-kill tween is active)
    bool IsPlaying() const {
        auto t = Live();
        return t && t->IsPlaying();
    }
    bool IsComplete() const {
        auto t = Live();
        return t && t->IsComplete();
    }
    explicit operator bool() const { return IsActive(); }

protected:
    HandleOps() = default;
    explicit HandleOps(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

    // The lock keeps the tween alive for the whole call, even if a callback run by it makes the
    // manager drop the tween.
    std::shared_ptr<Tween> Live() const {
        auto t = _tween.lock();
        return t && !t->IsKilled() ? t : nullptr;
    }
    template <class F>
    Self With(F&& f) const {
        if (auto t = Live()) f(*t);
        return static_cast<const Self&>(*this);
    }

    std::weak_ptr<Tween> _tween;
};

class TweenHandle : public HandleOps<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : HandleOps(std::move(tween)) {}
};

// The handle of a tween of T: adds what needs the value type.
template <class T>
class Tweener : public HandleOps<Tweener<T>> {
public:
    Tweener() = default;
    explicit Tweener(std::weak_ptr<Tween> tween) : HandleOps<Tweener<T>>(std::move(tween)) {}

    // Start at value instead of the value read when the tween starts; written at once.
    Tweener From(const T& value) const {
        return this->With([&](Tween& t) {
            // Safe: a Tweener<T> is only ever made for a tween whose channel is TypedChannel<T>.
            t.StartFrom([&](ValueChannel& c) { static_cast<TypedChannel<T>&>(c).SetStart(value); });
        });
    }
    using HandleOps<Tweener<T>>::From;

    // A typed handle is a handle: it converts where an untyped one is wanted.
    operator TweenHandle() const { return TweenHandle(this->_tween); }
};

}  // namespace tween
