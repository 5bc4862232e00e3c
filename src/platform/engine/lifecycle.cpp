/*
 * Runs component hooks as parts of the object tree are switched on, switched off or destroyed.
 * Flags on each component record which hooks have run, so OnEnable and OnDisable stay paired. An
 * object's own components are handled before its children.
 */
#include "platform/engine/lifecycle.h"

#include "platform/engine/object.h"
#include "platform/engine/routine_runner.h"
#include "platform/engine/scene.h"

namespace engine {

void Lifecycle::EnableComponent(Component& c) {
    if (!c._enabled || c._enableCalled) return;
    // Set before the hook, so a nested call from OnEnable returns at once.
    c._enableCalled = true;
    c.OnEnable();
    if (!c._started) c.GetScene().QueueStart(&c);
}

void Lifecycle::DisableComponent(Component& c) {
    if (!c._enableCalled) return;
    c._enableCalled = false;
    c.OnDisable();
}

void Lifecycle::Activate(Object& root) {
    // Indexes, not iterators: a hook may add components or children while we walk.
    for (size_t i = 0; i < root._components.size(); ++i) {
        // Checked on each pass because an earlier hook may have switched this object off.
        if (!root.ActiveInHierarchy()) return;
        Component& c = *root._components[i];
        if (c._destroyRequested) continue;
        if (!c._awoken) {
            // Awake runs even when the component itself is disabled; only EnableComponent looks at
            // that flag.
            c._awoken = true;
            root._scene.RegisterComponent(&c);
            c.Awake();
            if (!root.ActiveInHierarchy()) return;
        }
        EnableComponent(c);
    }
    for (size_t i = 0; i < root._children.size(); ++i) {
        if (!root.ActiveInHierarchy()) return;
        Object& child = *root._children[i];
        if (child._activeSelf) Activate(child);
    }
}

void Lifecycle::Deactivate(Object& root) {
    for (size_t i = 0; i < root._components.size(); ++i) {
        Component& c = *root._components[i];
        // Routines stop for disabled components too, which DisableComponent would skip.
        c.StopAllRoutines();
        DisableComponent(c);
    }
    for (size_t i = 0; i < root._children.size(); ++i) {
        Object& child = *root._children[i];
        if (child._activeSelf) Deactivate(child);
    }
}

void Lifecycle::TearDownComponent(Component& c) {
    c.StopAllRoutines();
    DisableComponent(c);
    // A component that never woke gets no OnDestroy; clearing the flag first keeps a repeated
    // teardown from calling it twice.
    if (c._awoken) {
        c._awoken = false;
        c.OnDestroy();
        c.GetScene().UnregisterComponent(&c);
    }
}

void Lifecycle::TearDown(Object& root) {
    bool active = root.ActiveInHierarchy();
    // On an active object, every component gets OnDisable before the first one gets OnDestroy.
    for (size_t i = 0; i < root._components.size(); ++i) {
        Component& c = *root._components[i];
        c.StopAllRoutines();
        if (active) DisableComponent(c);
    }
    for (size_t i = 0; i < root._components.size(); ++i) TearDownComponent(*root._components[i]);
    for (size_t i = 0; i < root._children.size(); ++i) TearDown(*root._children[i]);
}

}  // namespace engine
