#pragma once
// The shared life of an effect handed out by the "FxHit" pool: it goes back to the pool a set
// time after it is shown. An effect stuck to an object that is switched off first (a zombie that
// died, an explosion that ended) goes back too, in the next frame, so no copy is ever lost.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class PooledEffect : public engine::Component {
protected:
    // Returns the effect to its pool `seconds` from now, unless it is switched off before.
    void ReturnAfter(float seconds);
    void OnDisable() override;

private:
    void ReturnToPool();
};

}  // namespace game
