#pragma once
// The "FxHit" pool that every short-lived effect comes from (hit sparks, the laser's sparks), and
// the one way to take a copy out of it: at a point on the plane, turned as the generic hit
// effect's template was made.

#include <string_view>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"

namespace game {

class ObjectPoolManager;
class Pool;

class FxHitPool {
public:
    // The manager's "FxHit" pool, or null without a manager or such a pool.
    static Pool* Get();
    // A copy of the manager's `effect` at `at` (z set to 0), or null when there is no manager,
    // no pool (then `missingLine` goes to the log) or no copy to give.
    static engine::Object* Spawn(engine::ObjectTemplate ObjectPoolManager::*effect, engine::Vec3 at,
                                 std::string_view missingLine);
};

}  // namespace game
