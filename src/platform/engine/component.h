#pragma once
// Base of every behaviour attached to a scene object. The scene calls the hooks at fixed points:
// Awake when the object first becomes active, OnEnable/OnDisable as it is switched on and off,
// Start before its first Update, Update each frame, FixedUpdate each physics step, OnDestroy when
// it goes. A component also hosts routines, which end when its object is deactivated or destroyed.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/routine.h"
#include "platform/engine/tracked.h"

namespace engine {

class Object;
class Scene;
class Transform;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const Clock& Time() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;  // inline, in object.h: asked of every component many times a frame
    bool DestroyRequested() const { return _destroyRequested; }
    // Sets the flag without running hooks; for objects that are still being built.
    void SetEnabledSilently(bool enabled) { _enabled = enabled; }

    // The name this component's type is registered under ("" when it is not registered).
    std::string TypeName() const;

    // Starts a routine hosted here; it runs at once up to its first wait.
    // Returns an id for StopRoutine, or 0 when the routine finished without waiting.
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();
    bool HasRoutines() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;
    friend class Lifecycle;
    friend class RoutineRunner;

    struct RoutineSlot {
        int id = 0;
        Routine routine;
        bool cancelled = false;
        bool running = false;
    };

    Object* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyRequested = false;
    int _nextRoutineId = 1;
    std::vector<std::unique_ptr<RoutineSlot>> _routines;
};

}  // namespace engine
