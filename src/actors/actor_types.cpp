/*
 * Binds the actors' component classes to string names in the engine's one shared registry.
 * Registration is a template call per class, so each class must be complete here, which is why
 * their headers are included. LineTarget shows what an entry is for: it looks up a component's
 * type there to create and fill a copy.
 */
#include "actors/actor_types.h"

#include "actors/charactor_collision.h"
#include "actors/controller_2d.h"
#include "actors/girl.h"
#include "actors/girl_ragdoll.h"
#include "actors/girl_ragdoll_part.h"
#include "actors/line_target.h"
#include "actors/lose_place.h"
#include "actors/skeleton_ragdoll.h"
#include "actors/target.h"
#include "actors/throwing_zombie.h"
#include "actors/tumbling_piece.h"
#include "actors/zombie.h"
#include "actors/zombie_collision.h"
#include "actors/zombie_movement.h"
#include "actors/zombie_ragdoll.h"
#include "actors/zombie_ragdoll_part.h"
// The zombies hold arrows by Ref; registering them needs the arrow complete.
#include "core/bullet.h"
#include "platform/engine/registry.h"

namespace game {

void RegisterActorTypes() {
    // Held by reference, so the entries land in the shared registry and not in a local copy.
    auto& r = engine::Registry::Instance();
    // Zombies.
    r.Register<Zombie>("Zombie");
    r.Register<ThrowingZombie>("ThrowingZombie");
    r.Register<TumblingPiece>("TumblingPiece");
    r.Register<ZombieMovement>("ZombieMovement");
    r.Register<ZombieCollision>("ZombieCollision");
    r.Register<Controller2D>("Controller2D");
    // Hostage, archer's hit box and ragdolls.
    r.Register<Girl>("Girl");
    // Its base FigureHitBox, shared with Girl, has no entry: with pure virtual methods it cannot
    // be created.
    r.Register<CharactorCollision>("CharactorCollision");
    r.Register<LosePlace>("LosePlace");
    r.Register<Target>("Target");
    r.Register<LineTarget>("LineTarget");
    r.Register<ZombieRagdoll>("ZombieRagdoll");
    r.Register<ZombieRagdollPart>("ZombieRagdollPart");
    r.Register<GirlRagdoll>("GirlRagdoll");
    r.Register<GirlRagdollPart>("GirlRagdollPart");
    r.Register<SkeletonRagdoll>("SkeletonRagdoll");
}

}  // namespace game
