/*
 * Hooks and routines are delegated: enabling goes through Lifecycle and starting goes through
 * RoutineRunner, while cancellation is a flag on slots kept here. The object pointer must be set
 * before anything that reaches the scene, clock or hierarchy is called.
 */
#include "platform/engine/component.h"

#include <algorithm>

#include "platform/engine/lifecycle.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/routine_runner.h"
#include "platform/engine/scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}
Scene& Component::GetScene() const {
    return _object->GetScene();
}
const Clock& Component::Time() const {
    return _object->GetScene().GetClock();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is already stored, so before Awake or under an inactive object only the flag
    // changes and no hook runs.
    if (!_awoken || !_object->ActiveInHierarchy()) return;
    if (enabled)
        Lifecycle::EnableComponent(*this);
    else
        Lifecycle::DisableComponent(*this);
}

std::string Component::TypeName() const {
    return Registry::Instance().NameOf(*this);
}

// Returns 0 as well when the host is inactive or being destroyed, and the routine is then dropped
// unrun.
int Component::StartRoutine(Routine routine) {
    // An inactive object cannot host routines, as in the engines this mirrors.
    if (!_object->ActiveInHierarchy() || _destroyRequested) return 0;
    return RoutineRunner::Start(*this, std::move(routine), Time());
}

void Component::StopRoutine(int id) {
    for (auto& s : _routines)
        if (s->id == id) s->cancelled = true;
    // A routine may stop itself, so a running slot is only marked; erasing it would free the frame
    // being executed.
    std::erase_if(_routines, [](auto& s) { return s->cancelled && !s->running; });
}

void Component::StopAllRoutines() {
    bool anyRunning = false;
    for (auto& s : _routines) {
        s->cancelled = true;
        anyRunning = anyRunning || s->running;
    }
    // While one of them is on the stack the runner removes them once it returns.
    if (!anyRunning) _routines.clear();
}

bool Component::HasRoutines() const {
    // Cancelled slots can linger until the runner removes them, so they don't count.
    return std::any_of(_routines.begin(), _routines.end(), [](auto& s) { return !s->cancelled; });
}

}  // namespace engine
