/*
 * Enters the component types of traps and props in the engine's registry, each under a string
 * name.
 */
#include "objects/trap_types.h"

#include "objects/body_followers.h"
#include "objects/boom_collision.h"
#include "objects/box.h"
#include "objects/conveyor.h"
#include "objects/laser_hit_obj.h"
#include "objects/mirror.h"
#include "objects/obj_chain.h"
#include "objects/seesaw.h"
#include "objects/shuttle.h"
#include "objects/switch_link.h"
#include "objects/trap.h"
#include "objects/trap_boom.h"
#include "objects/trap_laser.h"
#include "objects/trap_stone.h"
#include "objects/trap_switch.h"
#include "objects/trap_truckle.h"
#include "platform/engine/registry.h"

namespace game {

// Each string repeats its class name but is not tied to it, so renaming a class leaves the
// registered name as it was. A new type of this group needs its header above and a line here.
void RegisterTrapTypes() {
    auto& r = engine::Registry::Instance();
    r.Register<Mirror>("Mirror");
    r.Register<Trap>("Trap");
    r.Register<TrapAxe>("TrapAxe");
    r.Register<TrapSpikes>("TrapSpikes");
    r.Register<TrapStone>("TrapStone");
    r.Register<TrapLaser>("TrapLaser");
    r.Register<LaserHitObj>("LaserHitObj");
    r.Register<TrapBoom>("TrapBoom");
    r.Register<BoomCollision>("BoomCollision");
    r.Register<TrapSwitch>("TrapSwitch");
    // A component of its own, apart from TrapSwitch: it looks for one on its object and draws
    // nothing without it.
    r.Register<SwitchLink>("SwitchLink");
    r.Register<TrapTruckle>("TrapTruckle");
    // Shuttle itself is abstract and cannot be created, so only its two concrete subclasses are
    // entered.
    r.Register<MoveRigidbody>("MoveRigidbody");
    r.Register<MoveTrap>("MoveTrap");
    r.Register<Conveyor>("Conveyor");
    r.Register<Seesaw>("Seesaw");
    r.Register<Box>("Box");
    r.Register<ObjChain>("ObjChain");
    r.Register<ActiveRigidbodyOnEnable>("ActiveRigidbodyOnEnable");
    r.Register<FixedPosition>("FixedPosition");
    r.Register<ObjectFollower>("ObjectFollower");
    r.Register<FollowScale>("FollowScale");
}

}  // namespace game
