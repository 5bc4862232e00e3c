#pragma once
// One template's share of a pool: the copies handed out and the copies ready for use. Ready copies
// are inactive children of the pool's own object; every copy carries the template's name.

#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"

namespace game {

class PoolOptions {
public:
    // Copies handed out and not yet returned, in the order handed out.
    std::vector<engine::Ref<engine::Object>> active;
    // Copies ready for use, in the order they became ready.
    std::vector<engine::Ref<engine::Object>> inactive;
    // Designer fields ("template" in data; the word is reserved in C++).
    engine::ObjectTemplate objTemplate;
    int count = 1;

    static void Fields(engine::FieldList<PoolOptions>& f);

    // Fills the entry with `count` ready copies under `parent`.
    void Init(engine::Transform* parent);
    // Hands out a copy at a world position and rotation (a new one when none is ready); null only
    // when the template cannot be loaded.
    engine::Object* Active(engine::Vec3 pos, float ros);
    // Hands out a copy placed under `parent` at a local position and rotation, scale 1.
    engine::Object* ActiveLocal(engine::Vec3 localPos, float localRos, engine::Object* parent);
    // Takes a handed-out copy back under the container, inactive.
    void Deactive(engine::Object* obj);
    void DeactiveAll();

    bool IsActive(const engine::Object* obj) const;
    engine::Transform* Container() const { return _Container; }

private:
    // A new copy, built inactive so no hook runs before it has been placed.
    engine::Object* CreateCopy(engine::Object* parent) const;
    // The copy that has been ready longest, removed from `inactive`; null when none is left.
    engine::Object* TakeInactive();

    engine::Transform* _Container = nullptr;
};

}  // namespace game
