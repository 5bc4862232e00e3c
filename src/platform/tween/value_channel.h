#pragma once
// The typed end of a tween: reads the animated value through a getter, writes it through a setter,
// and knows the start and end values. The timeline (Tween) only hands it eased positions.

#include <functional>
#include <utility>

#include "platform/tween/value_traits.h"

namespace tween {

class ValueChannel {
public:
    virtual ~ValueChannel() = default;
    // Reads the current value and fixes start and end from it (relative end, From mode). Runs once:
    // restarting a tween goes back to the same start.
    virtual void Capture() = 0;
    virtual bool IsCaptured() const = 0;
    // Writes the blend for eased position e (0 = start, 1 = end; may overshoot).
    virtual void Apply(float e) = 0;
    virtual void SetRelative(bool relative) = 0;
    virtual void SetFromMode() = 0;
};

template <class T>
class TypedChannel final : public ValueChannel {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    TypedChannel(Getter getter, Setter setter, const T& end)
        : _get(std::move(getter)), _set(std::move(setter)), _endGiven(end), _startGiven(end), _start(end), _end(end) {}

    void Capture() override {
        const T current = _get();
        const T endValue = _relative ? ValueTraits<T>::Add(current, _endGiven) : _endGiven;
        if (_fromMode) {
            _start = endValue;
            _end = current;
        } else {
            _start = _hasStart ? _startGiven : current;
            _end = endValue;
        }
        _captured = true;
    }
    bool IsCaptured() const override { return _captured; }
    void Apply(float e) override { _set(ValueTraits<T>::Lerp(_start, _end, e)); }
    void SetRelative(bool relative) override { _relative = relative; }
    void SetFromMode() override { _fromMode = true; }

    // An explicit start value in place of the one the getter would give.
    void SetStart(const T& start) {
        _startGiven = start;
        _hasStart = true;
    }

private:
    Getter _get;
    Setter _set;
    T _endGiven;
    T _startGiven;
    T _start;
    T _end;
    bool _relative = false;
    bool _fromMode = false;
    bool _hasStart = false;
    bool _captured = false;
};

}  // namespace tween
