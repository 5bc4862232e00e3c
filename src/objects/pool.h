#pragma once
// A pool of ready-made, inactive copies of a few effect templates on one scene object, so effects
// shown many times per level are moved and toggled instead of created and destroyed. It registers
// with the ObjectPoolManager under its object's name and fills itself when created.

#include <string_view>
#include <vector>

#include "objects/pool_options.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class Pool : public engine::Component {
public:
    std::vector<PoolOptions> _PoolOptions;

    static void Fields(engine::FieldList<Pool>& f);

    // A copy of the entry holding that very template, at a world position and rotation; null, with
    // an error line, when no entry holds it.
    engine::Object* Spawn(const engine::ObjectTemplate& objTemplate, engine::Vec3 pos, float ros);
    // The same, choosing the entry by its template's name (exact, case-sensitive).
    engine::Object* Spawn(std::string_view templateName, engine::Vec3 pos, float ros);
    // A copy placed under `parent` at a local position and rotation.
    engine::Object* SpawnLocal(const engine::ObjectTemplate& objTemplate, engine::Vec3 localPos, float localRos,
                               engine::Object* parent);
    // Takes a handed-out copy back; an object that is not out is an error line and changes nothing.
    void DeSpawn(engine::Object* obj);
    // Takes back, in the next frame, a copy that was switched off while handed out (with the
    // object it was stuck to), unless it is active again or already back by then.
    void DeSpawnWhenSwitchedOff(engine::Object* obj);
    bool IsHandedOut(const engine::Object* obj) const;
    void DeActiveAll();

    // Filled from the designer entries once registered; false when it was not registered.
    bool Filled() const { return _filled; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PoolOptions* FindEntry(const engine::ObjectTemplate& objTemplate);
    static void NotInList();

    bool _filled = false;
};

}  // namespace game
