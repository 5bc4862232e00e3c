#include "platform/engine/scene.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"
#include "platform/engine/routine_runner.h"

namespace engine {
namespace {

// The frame loop's last resort: a hook that throws (a store that cannot be written, say) loses
// what was left of that call, with one error line, and the frame and the game go on. Code that
// knows what to do with its failure catches it itself, well before it gets here.
std::string HookName(const Component& c, const char* hook) {
    std::string type = c.TypeName();
    return (type.empty() ? std::string("a component") : type) + " of '" + c.GetObject().Name() + "' in " + hook;
}

template <class Call>
void Guarded(const Component& c, const char* hook, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("ENGINE: " + HookName(c, hook) + " ended by exception: " + e.what());
    } catch (...) {
        Log::Error("ENGINE: " + HookName(c, hook) + " ended by unknown exception");
    }
}

}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
    _tearingDown = true;
    for (auto& root : _roots) Lifecycle::TearDown(*root);
    _roots.clear();
    // Out of the list before it goes, so an extension that withdraws itself finds nothing to remove.
    while (!_extensions.empty()) {
        std::shared_ptr<void> last = std::move(_extensions.back().second);
        _extensions.pop_back();
        last.reset();
    }
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    auto obj = std::make_unique<Object>(*this, std::move(name));
    Object* raw = obj.get();
    Adopt(std::move(obj), parent);
    return raw;
}

std::unique_ptr<Object> Scene::TakeOwnership(Object* object) {
    auto& list = object->_parent ? object->_parent->_children : _roots;
    auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    list.erase(it);
    object->_parent = nullptr;
    object->RefreshActiveInHierarchy();
    return owned;
}

void Scene::Adopt(std::unique_ptr<Object> object, Object* parent) {
    object->_parent = parent;
    object->RefreshActiveInHierarchy();
    (parent ? parent->_children : _roots).push_back(std::move(object));
}

void Scene::Destroy(Object* object) {
    if (!object || object->_destroyRequested) return;
    // From now on the tree counts as inactive: it runs no hook, routine, physics or contact while
    // it waits for the end of the frame (a level reloaded mid-frame must not be won by its old
    // delays or its old arrow).
    bool wasActive = object->ActiveInHierarchy();
    object->_destroyRequested = true;
    object->RefreshActiveInHierarchy();
    _destroyObjects.emplace_back(object);
    if (wasActive) Lifecycle::Deactivate(*object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->_destroyRequested) return;
    component->_destroyRequested = true;
    _destroyComponents.emplace_back(component);
    component->StopAllRoutines();
    Lifecycle::DisableComponent(*component);
}

void Scene::DestroyImmediate(Object* object) {
    if (!object) return;
    Lifecycle::TearDown(*object);
    TakeOwnership(object);  // the returned owner frees the tree here
}

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> out;
    for (auto& r : _roots) out.push_back(r.get());
    return out;
}

namespace {
Object* FindIn(Object* o, std::string_view name) {
    if (!o->ActiveInHierarchy()) return nullptr;
    if (o->Name() == name) return o;
    for (size_t i = 0; i < o->ChildCount(); ++i)
        if (Object* f = FindIn(o->Child(i), name)) return f;
    return nullptr;
}
}  // namespace

Object* Scene::FindObject(std::string_view name) const {
    for (auto& r : _roots)
        if (Object* f = FindIn(r.get(), name)) return f;
    return nullptr;
}

void Scene::AddSystem(System* system) {
    if (std::find(_systems.begin(), _systems.end(), system) == _systems.end()) _systems.push_back(system);
}

void Scene::RemoveSystem(System* system) {
    std::erase(_systems, system);
}

void Scene::ForEachSystem(const std::function<void(System&)>& call) {
    // A system may add another while it runs (a contact report that starts the first tween of the
    // scene): walk a copy, and skip any removed meanwhile.
    std::vector<System*> systems = _systems;
    for (System* s : systems) {
        if (std::find(_systems.begin(), _systems.end(), s) == _systems.end()) continue;
        // The same last resort as for the hooks: a callback a system runs (a tween's end) may throw.
        try {
            call(*s);
        } catch (const std::exception& e) {
            Log::Error(std::string("ENGINE: a system's frame step ended by exception: ") + e.what());
        } catch (...) {
            Log::Error("ENGINE: a system's frame step ended by unknown exception");
        }
    }
}

void Scene::RegisterComponent(Component* c) {
    _components.push_back(c);
}

void Scene::UnregisterComponent(Component* c) {
    auto it = std::find(_components.begin(), _components.end(), c);
    if (it != _components.end()) {
        *it = nullptr;
        _componentsHaveGaps = true;
    }
}

void Scene::RunPendingStarts() {
    // Start hooks may create objects whose own Start must also run before the next Update.
    for (int round = 0; round < 16 && !_pendingStart.empty(); ++round) {
        auto pending = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& ref : pending) {
            Component* c = ref.Get();
            if (!c || c->_started) continue;
            if (!c->IsActiveAndEnabled()) continue;  // queued again when next enabled
            c->_started = true;
            Guarded(*c, "Start", [c] { c->Start(); });
        }
    }
}

void Scene::RunFixedSteps() {
    const float step = _clock.fixedDeltaTime;
    int steps = 0;
    while (_fixedAccumulator + 1e-7 >= step && steps < MaxFixedStepsPerFrame) {
        _fixedAccumulator -= step;
        ++steps;
        _clock.inFixedStep = true;
        float frameDelta = _clock.deltaTime;
        _clock.deltaTime = step;
        size_t count = _components.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = _components[i];
            if (c && c->_started && c->IsActiveAndEnabled()) Guarded(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
        ForEachSystem([&](System& s) { s.FixedStep(*this, step); });
        _clock.deltaTime = frameDelta;
        _clock.inFixedStep = false;
        RunPendingStarts();
    }
    if (steps == MaxFixedStepsPerFrame) _fixedAccumulator = 0;  // drop the backlog rather than spiral
}

void Scene::Tick(float dt) {
    dt = std::max(dt, 0.0f);
    _clock.frameCount++;
    _clock.unscaledDeltaTime = dt;
    _clock.realTime += dt;
    _clock.deltaTime = std::min(dt, _clock.maximumDeltaTime) * _clock.timeScale;
    _clock.time += _clock.deltaTime;
    _fixedAccumulator += _clock.deltaTime;

    ForEachSystem([&](System& s) { s.BeginFrame(*this); });
    RunPendingStarts();
    RunFixedSteps();
    RunPendingStarts();

    size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->IsActiveAndEnabled()) Guarded(*c, "Update", [c] { c->Update(); });
    }
    count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && !c->_routines.empty() && c->_object->ActiveInHierarchy())
            RoutineRunner::Step(*c, RoutinePhase::Update, _clock);
    }
    count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->IsActiveAndEnabled()) Guarded(*c, "LateUpdate", [c] { c->LateUpdate(); });
    }
    ForEachSystem([&](System& s) { s.LateFrame(*this); });
    count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && !c->_routines.empty() && c->_object->ActiveInHierarchy())
            RoutineRunner::Step(*c, RoutinePhase::EndOfFrame, _clock);
    }
    ForEachSystem([&](System& s) { s.Render(*this); });
    FlushDestroys();
    ForEachSystem([&](System& s) { s.EndFrame(*this); });
}

void Scene::RunFor(float seconds, float dt) {
    RunUntil(seconds, dt, [] { return false; });
}

bool Scene::RunUntil(float seconds, float dt, const std::function<bool()>& done) {
    double end = _clock.time + seconds;
    while (_clock.time + 1e-9 < end) {
        Tick(dt);
        if (done()) return true;
    }
    return false;
}

void Scene::FlushDestroys() {
    // A destroy hook may ask for more destroys; they are handled in the same flush.
    while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            Lifecycle::TearDownComponent(*c);
            auto& list = c->_object->_components;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& ref : objects) {
            Object* o = ref.Get();
            if (!o) continue;  // already gone with a destroyed parent
            Lifecycle::TearDown(*o);
            TakeOwnership(o);
        }
    }
    if (_componentsHaveGaps) {
        std::erase(_components, nullptr);
        _componentsHaveGaps = false;
    }
}

}  // namespace engine
