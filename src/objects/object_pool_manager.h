#pragma once
// The single keeper of every pool by name and of the effect templates that gameplay spawns from
// the "FxHit" pool. It must exist before any pool is created, so pools can register with it.

#include <map>
#include <string>
#include <string_view>

#include "objects/pool.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"

namespace game {

class ObjectPoolManager : public engine::Component {
public:
    static ObjectPoolManager* instance;
    static constexpr const char* fxHitPool = "FxHit";

    // Every registered pool under its object's name.
    std::map<std::string, engine::Ref<Pool>, std::less<>> _Pool;

    // Designer fields.
    engine::ObjectTemplate fxHitTemplate;
    engine::ObjectTemplate laserHitArrow;
    engine::ObjectTemplate laserHitCharactor;
    engine::ObjectTemplate laserHitBoss;

    static void Fields(engine::FieldList<ObjectPoolManager>& f);

    // False, with an error line, when another live pool already has that name; registering the
    // same pool again changes nothing.
    bool AddNewPool(Pool* pool);
    void RemovePool(Pool* pool);
    // The pool registered under `name`, or null.
    Pool* GetPool(std::string_view name) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
