#pragma once
// One running animation: its timeline (delay, duration, loops, clock), ease, callbacks and the
// keys it is found by (target, id). What it animates sits behind a ValueChannel. Tweens are made
// and owned by a TweenManager; game code holds TweenHandles, never a Tween.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"
#include "platform/tween/value_channel.h"

namespace tween {

// A tween's name for look-ups; designer animations use strings ("In", "Out"), code may use ints.
using TweenId = std::variant<std::monostate, int, std::string>;

enum class LoopType { Restart, Yoyo };

// Game time stops with pause and follows the time scale; real time does not.
enum class Clock { Game, Real };

class Tween {
public:
    Tween(const void* target, std::unique_ptr<ValueChannel> channel, float duration);

    void SetEase(Ease ease);
    void SetEase(const AnimationCurve& curve);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);  // loops counts plays; -1 (any negative) repeats for ever, 0 means 1
    void SetClock(Clock clock) { _clock = clock; }
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetId(TweenId id) { _id = std::move(id); }
    void SetRelative(bool relative);
    void SetFrom();
    // Lets prepare adjust the channel, then fixes the start and writes it at once (the From modes).
    // Too late once the tween has started: a warning, and nothing changes.
    void StartFrom(const std::function<void(ValueChannel&)>& prepare);
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void SetOnKill(std::function<void()> callback) { _onKill = std::move(callback); }
    ValueChannel& Channel() { return *_channel; }

    const void* Target() const { return _target; }
    const TweenId& Id() const { return _id; }
    bool IsKilled() const { return _killed; }
    bool IsComplete() const { return _complete; }
    bool IsPaused() const { return _paused; }
    bool IsPlaying() const { return !_killed && !_complete && !_paused; }

    // Moves the timeline by the frame time of its clock; may complete and kill the tween.
    void Advance(float gameDt, float realDt);
    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    // Back to the start value (if it was already captured), delay included, and playing.
    void Restart();
    // Jumps to the end, runs the completion callback, then kills the tween unless auto-kill is off.
    void Complete();
    // Kills at once: it never runs again. With complete, it first jumps to the end and runs the
    // completion callback (also for endless loops). The kill callback runs once.
    void Kill(bool complete);

private:
    bool Endless() const { return _loops < 0; }
    float EaseAt(float p) const;
    void ApplyAt(double time);
    void Finish();  // final value and completion callback, no kill

    const void* _target;
    std::unique_ptr<ValueChannel> _channel;
    float _duration;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Clock _clock = Clock::Game;
    Ease _ease = DefaultEase;
    std::optional<AnimationCurve> _curve;
    TweenId _id;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;
    double _elapsed = 0.0;  // since the (re)start, delay included; double so endless loops do not drift
    bool _autoKill = true;
    bool _paused = false;
    bool _complete = false;
    bool _killed = false;
};

}  // namespace tween
