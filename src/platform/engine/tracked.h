#pragma once
// Lifetime tracking for scene objects and components: code keeps `Ref<T>` handles, which read as
// null once the thing they name has been destroyed, instead of raw pointers that would dangle.

#include <memory>
#include <type_traits>

#include "platform/engine/check.h"

namespace engine {

class Tracked {
public:
    Tracked() : _cell(std::make_shared<Tracked*>(this)) {}
    virtual ~Tracked() { *_cell = nullptr; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const std::shared_ptr<Tracked*>& Cell() const { return _cell; }

private:
    std::shared_ptr<Tracked*> _cell;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                               // NOLINT
    Ref(T* p) : _cell(p ? static_cast<const Tracked*>(p)->Cell() : nullptr), _ptr(p) {}  // NOLINT

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    // The cell is the object's own and empties when it goes, so while it holds anything it holds
    // the very object `_ptr` points to: no cast is needed to hand it back.
    T* Get() const { return _cell && *_cell ? _ptr : nullptr; }
    // Reaching through a dead handle is a programmer error: test with `if (ref)` or Get() first.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        _cell.reset();
        _ptr = nullptr;
    }

private:
    T* Checked() const {
        T* p = Get();
        DD_CHECK(p != nullptr, "dereferencing a Ref whose object is gone");
        return p;
    }

    std::shared_ptr<Tracked*> _cell;
    T* _ptr = nullptr;
};

}  // namespace engine
