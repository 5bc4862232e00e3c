#pragma once
// The scene owns every object, runs the frame loop and keeps the clocks. One frame runs, in order:
// input, 0..n fixed steps of 0.02 s (FixedUpdate hooks, then the physics step), pending Start hooks,
// Update hooks, routines whose wait is over, LateUpdate hooks, late systems (tweens), end-of-frame
// routines, rendering, and last the destroys requested during the frame.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/interface_cast.h"
#include "platform/engine/object.h"
#include "platform/engine/system.h"

namespace engine {

class Scene {
public:
    static constexpr int MaxFixedStepsPerFrame = 8;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Clock& GetClock() { return _clock; }
    const Clock& GetClock() const { return _clock; }

    // A new empty object, active, at the parent's origin (or the world origin).
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Loads the template at a resource path ("Levels/Level_12") and creates an instance of it.
    // Returns null, with an error line, when the template is missing or broken.
    Object* Instantiate(std::string_view resourcePath, Object* parent = nullptr);
    // Creates an instance from a parsed template document; `source` names it in error lines.
    Object* InstantiateJson(const nlohmann::ordered_json& doc, Object* parent, std::string_view source);
    // A deep copy of a live object; references inside the copied tree point into the copy.
    Object* Instantiate(Object& original, Object* parent = nullptr);
    // Loads a scene file (several root objects) into this scene.
    bool LoadSceneFile(std::string_view resourcePath);
    // Loads a parsed scene document; `source` names it in error lines.
    bool LoadSceneJson(const nlohmann::ordered_json& doc, std::string_view source);

    // Destruction takes effect at the end of the frame.
    void Destroy(Object* object);
    void Destroy(Component* component);
    // Destroys at once; for teardown and tools, never from inside a hook of the destroyed tree.
    void DestroyImmediate(Object* object);

    std::vector<Object*> Roots() const;
    Object* FindObject(std::string_view name) const;  // first active object of that name, depth first
    template <class T>
    T* FindComponent() const {
        for (Component* c : _components)
            if (auto* t = InterfaceCast<T>(c); t && c->IsActiveAndEnabled()) return t;
        return nullptr;
    }

    // Per-scene singletons of engine modules (the physics world, the tween system): made on first
    // use as T(Scene&), destroyed with the scene after its objects, in reverse order of creation.
    template <class T>
    T& Extension() {
        if (T* found = FindExtension<T>()) return *found;
        auto made = std::make_shared<T>(*this);
        T* raw = made.get();
        // A constructor that lent itself to the scene (see LendExtension) is now owned by it.
        for (auto& [type, ext] : _extensions)
            if (type == std::type_index(typeid(T)) && ext.get() == raw) {
                ext = std::move(made);
                return *raw;
            }
        _extensions.emplace_back(std::type_index(typeid(T)), std::move(made));
        return *raw;
    }
    // An extension made outside the scene (a test's own world on the stack): found like the others
    // but not owned; it must WithdrawExtension before it goes.
    template <class T>
    void LendExtension(T& ext) {
        _extensions.emplace_back(std::type_index(typeid(T)), std::shared_ptr<void>(std::shared_ptr<void>(), &ext));
    }
    template <class T>
    void WithdrawExtension(const T& ext) {
        std::erase_if(_extensions, [&](const auto& entry) {
            return entry.first == std::type_index(typeid(T)) && entry.second.get() == &ext;
        });
    }
    template <class T>
    T* FindExtension() const {
        for (auto& [type, ext] : _extensions)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(ext.get());
        return nullptr;
    }

    void AddSystem(System* system);
    void RemoveSystem(System* system);

    void Tick(float dt);  // one whole frame
    // Runs the before-first-frame hooks that are due, without advancing time: start-up uses it to
    // finish the launch sequence before acting on the command line.
    void StartPending() { RunPendingStarts(); }
    void RunFrames(int frames, float dt) {
        for (int i = 0; i < frames; ++i) Tick(dt);
    }
    // Runs whole frames of `dt` until at least `seconds` of game time have passed.
    void RunFor(float seconds, float dt = 1.0f / 60.0f);
    // The same frames, stopping after the first one at whose end `done` holds; true when it did.
    bool RunUntil(float seconds, float dt, const std::function<bool()>& done);

    // The JSON dump of the live scene used by --dump-scene.
    std::string DumpJson() const;

private:
    friend class Object;
    friend class Component;
    friend class Lifecycle;
    friend class TemplateBuilder;

    void ForEachSystem(const std::function<void(System&)>& call);
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void QueueStart(Component* c) { _pendingStart.emplace_back(c); }
    void RunPendingStarts();
    void RunFixedSteps();
    void FlushDestroys();
    std::unique_ptr<Object> TakeOwnership(Object* object);
    void Adopt(std::unique_ptr<Object> object, Object* parent);

    Clock _clock;
    double _fixedAccumulator = 0;
    std::vector<std::unique_ptr<Object>> _roots;
    std::vector<Component*> _components;  // every awoken component; null slots compacted each frame
    bool _componentsHaveGaps = false;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<Object>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::vector<System*> _systems;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _extensions;
    bool _tearingDown = false;
};

}  // namespace engine
