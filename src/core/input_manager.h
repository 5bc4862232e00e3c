#pragma once
// A general pointer component: turns presses, holds, releases and quick swipes of the primary
// pointer into events that the scene binds to actions. Aiming does not go through it.

#include <functional>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider2d.h"

namespace game {

// Listeners of one pointer event, called in the order they were added.
class PointerEvent {
public:
    void AddListener(std::function<void()> action) { _actions.push_back(std::move(action)); }
    void Invoke() const {
        for (const auto& a : _actions)
            if (a) a();
    }

private:
    std::vector<std::function<void()>> _actions;
};

class InputManager : public engine::Component {
public:
    float swipeThreshold = 10;   // pixels on one axis between two held frames
    float timeThreshold = 0.3f;  // seconds after the press during which swipes count

    static void Fields(engine::FieldList<InputManager>& f);

    PointerEvent OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;
    PointerEvent OnMouseDown, OnMouseEnter, OnMouseUp;  // OnMouseEnter: every held frame

    // Run-time state.
    engine::Vec3 fingerDown;
    engine::Vec2 fingerUp;
    double fingerDownTime = 0;
    double fingerUpTime = 0;
    engine::Vec3 initialWorldFingerDown;
    engine::Vec3 runtimeWorldFingerDown;

    // The pointer's world point at depth 0 with z set to 80.
    engine::Vec3 MousePosToWorld() const;

    // The first T on an object whose collider contains the pointer's world point (or worldPos);
    // null when no such object carries one. Colliders are tried in scene order, and only those an
    // unmasked physics query would report (not "Ignore Raycast", triggers only if queries hit them).
    template <class T>
    T* GetTouchObject() const {
        return GetTouchObject<T>(PointerWorld());
    }
    template <class T>
    T* GetTouchObject(engine::Vec3 worldPos) const {
        for (engine::Object* root : GetScene().Roots())
            for (physics::Collider2D* c : root->GetComponentsInChildren<physics::Collider2D>())
                if (TouchHits(*c, worldPos.XY()))
                    if (T* t = c->GetObject().template GetComponent<T>()) return t;
        return nullptr;
    }

protected:
    void Update() override;

private:
    engine::Vec3 PointerWorld() const;
    bool TouchHits(const physics::Collider2D& c, engine::Vec2 point) const;
};

// Keeps its object under the pointer (at depth 10 in front of the camera).
class followCamera : public engine::Component {
public:
    static void Fields(engine::FieldList<followCamera>&) {}

protected:
    void Update() override;
};

}  // namespace game
