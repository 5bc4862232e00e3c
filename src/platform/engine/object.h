#pragma once
// A scene object: a named node of the scene tree with a transform, an active flag, a tag, a
// physics layer and its components. Objects are created and owned by their Scene; code refers to
// them through Ref<Object>, which reads null once the object has been destroyed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/check.h"
#include "platform/engine/component.h"
#include "platform/engine/interface_cast.h"
#include "platform/engine/tracked.h"
#include "platform/engine/transform.h"

namespace engine {

class Scene;

class Object : public Tracked {
public:
    Object(Scene& scene, std::string name);
    ~Object() override;

    Scene& GetScene() const { return _scene; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and under active parents, woken and not being destroyed. Kept up to date on
    // every change of those flags or of the parent, because the frame asks it of every component.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Immediate: disabling runs OnDisable below and stops every routine hosted there.
    void SetActive(bool active);
    bool DestroyRequested() const { return _destroyRequested; }

    // Hierarchy.
    Object* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    Object* Child(size_t i) const {
        DD_CHECK(i < _children.size(), "child index out of range");
        return _children[i].get();
    }
    std::vector<Object*> Children() const;
    // Keeps the world position, rotation and scale when worldPositionStays.
    void SetParent(Object* parent, bool worldPositionStays = true);
    // "A/B/C" below this object, by names; null when absent.
    Object* Find(std::string_view path) const;
    bool IsChildOf(const Object* ancestor) const;  // true for the object itself too
    Object* Root();

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = InterfaceCast<T>(c.get()); t && !c->_destroyRequested) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = InterfaceCast<T>(c.get()); t && !c->_destroyRequested) out.push_back(t);
        return out;
    }
    // Self first, then the children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : _children)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then each parent in turn.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Lifecycle;
    friend class TemplateBuilder;
    friend struct BuildAccess;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : _children) ch->template CollectInChildren<T>(out, includeInactive);
    }
    Component* Attach(std::unique_ptr<Component> c);
    std::unique_ptr<Object> DetachFromParent();
    // Works out ActiveInHierarchy again for this object and everything below it.
    void RefreshActiveInHierarchy();
    void SetConstructing(bool constructing) {
        _constructing = constructing;
        RefreshActiveInHierarchy();
    }

    Scene& _scene;
    Transform _transform;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    bool _constructing = false;  // built from a template and not yet woken: no hooks run
    bool _activeInHierarchy = true;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

inline bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyRequested && _object->ActiveInHierarchy();
}

}  // namespace engine
