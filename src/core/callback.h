#pragma once
// A listener: a receiver object plus one of its operations. Two callbacks are equal when both
// the receiver and the operation are the same, however they were built, which is what removing
// a listener relies on: the remover builds a fresh callback from the same receiver and operation.

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

namespace game {

template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class R>
    static Callback Of(R* receiver, void (R::*operation)(Args...)) {
        static_assert(sizeof(operation) <= sizeof(OpBytes));
        Callback c;
        c._receiver = receiver;
        c._opType = typeid(operation);
        std::memcpy(c._op.data(), &operation, sizeof(operation));
        c._fn = [receiver, operation](Args... args) { (receiver->*operation)(args...); };
        return c;
    }

    static Callback Of(void (*function)(Args...)) {
        Callback c;
        c._opType = typeid(function);
        std::memcpy(c._op.data(), &function, sizeof(function));
        c._fn = function;
        return c;
    }

    void operator()(Args... args) const {
        if (_fn) _fn(args...);
    }
    explicit operator bool() const { return static_cast<bool>(_fn); }
    bool operator==(const Callback& o) const {
        return _receiver == o._receiver && _opType == o._opType && _op == o._op;
    }

private:
    struct Probe {
        virtual ~Probe() = default;
    };
    using OpBytes = std::array<unsigned char, 2 * sizeof(void (Probe::*)())>;

    const void* _receiver = nullptr;
    std::type_index _opType = typeid(void);
    OpBytes _op{};
    std::function<void(Args...)> _fn;
};

}  // namespace game
