/*
 * Ties component names to their C++ types in the engine's single registry. Effects and pooling are
 * registered directly, then RegisterTrapTypes adds the rest. RegisterGameTypes calls this after
 * the engine modules.
 */
#include "objects/object_types.h"

#include "objects/delay_animation.h"
#include "objects/effect_complete.h"
#include "objects/fx_hit.h"
#include "objects/object_pool_manager.h"
#include "objects/pool.h"
#include "objects/set_skeleton_alpha_zero.h"
#include "objects/show_hide_on_enable.h"
#include "objects/trap_types.h"
#include "platform/engine/registry.h"

namespace game {

// The names are plain strings, so renaming a class does not rename its registration.
void RegisterObjectTypes() {
    auto& r = engine::Registry::Instance();
    // Effects and the pool.
    r.Register<EffectComplete>("EffectComplete");
    r.Register<ShowHideOnEnable>("ShowHideOnEnable");
    r.Register<FXHit>("FXHit");
    r.Register<DelayAnimation>("DelayAnimation");
    r.Register<SetSkeletonAlphaZero>("SetSkeletonAlphaZero");
    r.Register<ObjectPoolManager>("ObjectPoolManager");
    r.Register<Pool>("Pool");
    // Traps and props, in their own unit.
    RegisterTrapTypes();
}

}  // namespace game
