#include "platform/tween/tween.h"

#include <cmath>
#include <string>

#include "platform/engine/log.h"

namespace tween {
namespace {

float CheckedTime(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    engine::Log::Error(std::string("TWEEN: ") + what + " " + std::to_string(seconds) + " is not a time; using 0");
    return 0.0f;
}

}  // namespace

Tween::Tween(const void* target, std::unique_ptr<ValueChannel> channel, float duration)
    : _target(target), _channel(std::move(channel)), _duration(CheckedTime(duration, "duration")) {}

void Tween::SetEase(Ease ease) {
    _ease = ease;
    _curve.reset();
}

void Tween::SetEase(const AnimationCurve& curve) {
    if (curve.Empty()) {
        // A curve field the designer never filled: moving linearly shows the mistake less than a
        // tween that never leaves 0, and the line says what happened.
        engine::Log::Error("TWEEN: ease curve has no keys; using Linear");
        SetEase(Ease::Linear);
        return;
    }
    _curve = curve;
}

void Tween::SetDelay(float seconds) {
    _delay = CheckedTime(seconds, "delay");
}

void Tween::SetLoops(int loops, LoopType type) {
    _loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    _loopType = type;
}

void Tween::SetRelative(bool relative) {
    if (_channel->IsCaptured()) {
        engine::Log::Warning("TWEEN: SetRelative after the tween started is ignored");
        return;
    }
    _channel->SetRelative(relative);
}

void Tween::SetFrom() {
    StartFrom([](ValueChannel& c) { c.SetFromMode(); });
}

void Tween::StartFrom(const std::function<void(ValueChannel&)>& prepare) {
    if (_channel->IsCaptured()) {
        engine::Log::Warning("TWEEN: From after the tween started is ignored");
        return;
    }
    // Captured and shown at once, so a delayed From tween holds its start during the delay
    // instead of popping to it when the delay ends.
    prepare(*_channel);
    _channel->Capture();
    _channel->Apply(EaseAt(0.0f));
}

float Tween::EaseAt(float p) const {
    return _curve ? EaseValue(*_curve, p) : EaseValue(_ease, p);
}

void Tween::ApplyAt(double time) {
    double p = 1.0;
    if (_duration > 0.0f) {
        const double pass = std::floor(time / _duration);
        p = (time - pass * _duration) / _duration;
        if (_loopType == LoopType::Yoyo && std::fmod(pass, 2.0) == 1.0) p = 1.0 - p;
    }
    _channel->Apply(EaseAt(static_cast<float>(p)));
}

void Tween::Advance(float gameDt, float realDt) {
    if (!IsPlaying()) return;
    _elapsed += _clock == Clock::Real ? realDt : gameDt;
    if (_elapsed < _delay) return;
    if (!_channel->IsCaptured()) _channel->Capture();

    const double time = _elapsed - _delay;
    if (!Endless() && time >= static_cast<double>(_duration) * _loops) {
        Complete();
        return;
    }
    ApplyAt(time);
}

void Tween::Finish() {
    if (!_channel->IsCaptured()) _channel->Capture();
    // A yoyo with an even number of plays ends where it began.
    const bool endsAtStart = _loopType == LoopType::Yoyo && !Endless() && _loops % 2 == 0;
    _channel->Apply(EaseAt(endsAtStart ? 0.0f : 1.0f));
    _complete = true;
    // Called through a copy: the callback may replace or drop this tween's callbacks.
    if (auto callback = _onComplete) callback();
}

void Tween::Complete() {
    if (_killed || _complete) return;
    Finish();
    // The callback may have killed or restarted this tween; only a tween still sitting at its end
    // is cleaned up.
    if (_autoKill && _complete && !_killed) Kill(false);
}

void Tween::Restart() {
    if (_killed) return;
    _elapsed = 0.0;
    _complete = false;
    _paused = false;
    if (_channel->IsCaptured()) _channel->Apply(EaseAt(0.0f));
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete && !_complete) {
        Finish();
        if (_killed) return;  // the completion callback killed it already
    }
    _killed = true;
    if (auto callback = _onKill) callback();
}

}  // namespace tween
