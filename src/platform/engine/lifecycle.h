#pragma once
// The hook calls that follow from activating, deactivating and destroying parts of the tree.
// Internal to the engine: game code changes the tree through Object and Scene only.

namespace engine {

class Object;
class Component;

class Lifecycle {
public:
    // The tree under `root` has just become active in the hierarchy (or was just built).
    static void Activate(Object& root);
    // The tree under `root` was active and no longer is.
    static void Deactivate(Object& root);
    static void EnableComponent(Component& c);
    static void DisableComponent(Component& c);
    // OnDisable (when active), OnDestroy and unregistering for the whole tree, before it is freed.
    static void TearDown(Object& root);
    static void TearDownComponent(Component& c);
};

}  // namespace engine
