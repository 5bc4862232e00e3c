/*
 * Changes to the tree go through a cached active flag: SetActive and SetParent read it before and
 * after the change and run the lifecycle hooks only when it flipped. Ownership passes through the
 * scene when an object moves to another parent. A component attached to an active object is
 * registered, woken and enabled at once; on an inactive one it is only stored.
 */
#include "platform/engine/object.h"

#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name) : _scene(scene), _transform(*this), _name(std::move(name)) {}

Object::~Object() {
    // Children first, then components, so a component's destructor still sees its object.
    _children.clear();
    _components.clear();
}

void Object::SetLayer(int layer) {
    // A refused layer leaves the old one in place.
    if (layer < 0 || layer > 31) {
        Log::Error("SCENE: layer " + std::to_string(layer) + " out of range for " + _name);
        return;
    }
    _layer = layer;
}

void Object::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag instead of walking up, so the parent's must be right first.
    // The recursion goes top down for that reason: with A/B/C and A switched off, B sees A's false
    // and C then sees B's.
    _activeInHierarchy =
        _activeSelf && !_constructing && !_destroyRequested && (!_parent || _parent->_activeInHierarchy);
    for (auto& c : _children) c->RefreshActiveInHierarchy();
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    bool now = ActiveInHierarchy();
    // Under an inactive parent both values are false, so the object's own flag changes but no hook
    // runs.
    if (was == now) return;
    if (now)
        Lifecycle::Activate(*this);
    else
        Lifecycle::Deactivate(*this);
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    out.reserve(_children.size());
    for (auto& c : _children) out.push_back(c.get());
    return out;
}

// An empty path gives this object, "../B" a sibling, and ".." at a root null. Among children of
// the same name the first wins, with no return to try the next if the rest of the path fails
// there.
Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        if (part == ".") {
            next = cur;
        } else if (part == "..") {
            next = cur->_parent;
        } else {
            for (auto& c : cur->_children)
                if (c->_name == part) {
                    next = c.get();
                    break;
                }
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

Object* Object::Root() {
    Object* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsChildOf counts the object itself, so this also refuses making an object its own parent;
    // either would close a loop that Root and IsChildOf never leave.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SCENE: cannot parent " + _name + " under its own child " + parent->_name);
        return;
    }
    // Taken before the move, while the old parent still applies.
    Vec3 pos = _transform.Position();
    float rot = _transform.Rotation();
    Vec3 scale = _transform.LossyScale();
    bool was = ActiveInHierarchy();

    // This pointer owns the object between the two parents; without it the object would be freed
    // on leaving the first.
    auto self = _scene.TakeOwnership(this);
    _scene.Adopt(std::move(self), parent);

    if (worldPositionStays) {
        _transform.SetPosition(pos);
        _transform.SetRotation(rot);
        Vec3 ps = parent ? parent->_transform.LossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scaled by 2 needs a local 3. On an axis where the
        // parent's scale is 0 no local value can restore it, so the world value is kept.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        _transform.SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    // The hooks come last, so they see the new parent and the restored transform.
    bool now = ActiveInHierarchy();
    if (was != now) {
        if (now)
            Lifecycle::Activate(*this);
        else
            Lifecycle::Deactivate(*this);
    }
}

Component* Object::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before Awake, which may already ask for its object.
    raw->_object = this;
    _components.push_back(std::move(c));
    if (ActiveInHierarchy()) {
        raw->_awoken = true;
        _scene.RegisterComponent(raw);
        raw->Awake();
        // Asked again because Awake may have deactivated its own object.
        if (ActiveInHierarchy()) Lifecycle::EnableComponent(*raw);
    }
    return raw;
}

}  // namespace engine
