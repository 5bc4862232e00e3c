#pragma once
// The generic hit effect as the hostage, the archer and the ragdolls show it: a copy of the pool
// manager's fxHitTemplate from the "FxHit" pool, at the hit point with the template's own
// rotation, then made a child of what was hit so that it follows it.

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace game {

class HitEffect {
public:
    // The spawned copy, or null when there is no manager, no "FxHit" pool or no template (each
    // a content error that the pool or this reports in the log). `parent` may be null.
    static engine::Object* Spawn(engine::Vec3 point, engine::Object* parent);
};

}  // namespace game
