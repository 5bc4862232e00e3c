/*
 * Turns a loaded level into a list of short names by looking for component types under its root.
 * Most names need only the presence of a type; walkers, saws, stones and shuttles also depend on
 * fields or on neighbouring objects. The order of the add calls is the order of the list, which
 * Joined makes into one string.
 */
#include "level_mechanics.h"

#include "actors/girl.h"
#include "actors/lose_place.h"
#include "actors/throwing_zombie.h"
#include "actors/zombie.h"
#include "core/bullet.h"
#include "objects/body_followers.h"
#include "objects/box.h"
#include "objects/conveyor.h"
#include "objects/mirror.h"
#include "objects/obj_chain.h"
#include "objects/seesaw.h"
#include "objects/shuttle.h"
#include "objects/trap.h"
#include "objects/trap_boom.h"
#include "objects/trap_laser.h"
#include "objects/trap_stone.h"
#include "objects/trap_switch.h"
#include "objects/trap_truckle.h"
#include "platform/physics/collider2d.h"

namespace tools {

template <class T>
bool Has(const engine::Object& root) {
    return !root.GetComponentsInChildren<T>(true).empty();
}

std::vector<std::string> Mechanics(const engine::Object& root) {
    std::vector<std::string> out;
    auto add = [&out](bool present, const char* name) {
        if (present) out.emplace_back(name);
    };
    bool walker = false, twoHit = false, boss = false;
    for (game::Zombie* z : root.GetComponentsInChildren<game::Zombie>(true)) {
        // A ThrowingSkeleton is not a walker even with _isMove set. The name "thrower" does not
        // come from this loop but from a ThrowingZombie component.
        walker = walker || (z->_isMove && z->type != game::ZombieType::ThrowingSkeleton);
        twoHit = twoHit || z->type == game::ZombieType::Enemy2Hit;
        boss = boss || z->type == game::ZombieType::Bot5Hit;
    }
    add(Has<game::Girl>(root), "hostage");
    add(walker, "walker");
    add(twoHit, "2-hit");
    add(boss, "boss");
    add(Has<game::ThrowingZombie>(root), "thrower");
    add(Has<game::Mirror>(root), "mirror");
    add(Has<game::TrapBoom>(root), "bomb");
    add(Has<game::TrapLaser>(root), "laser");
    add(Has<game::TrapSwitch>(root), "switch");
    add(Has<game::Box>(root), "box");
    add(Has<game::ObjChain>(root), "chain");
    // A level with both a stone and a chain lists only "chain", even if the two are unconnected.
    add(Has<game::TrapStone>(root) && !Has<game::ObjChain>(root), "stone");
    // A saw is spikes that a MoveTrap carries; other things shuttle too (a crane's hook).
    bool spikes = false, saw = false;
    // The conditional picks which flag to set, so one level can list both: of two spikes, one
    // under a MoveTrap sets saw and the other sets spikes.
    for (game::TrapSpikes* t : root.GetComponentsInChildren<game::TrapSpikes>(true))
        (t->GetObject().GetComponentInParent<game::MoveTrap>() ? saw : spikes) = true;
    add(spikes, "spikes");
    add(Has<game::TrapAxe>(root), "axe");
    add(Has<game::LosePlace>(root), "deadly area");
    add(saw, "saw");
    add(Has<game::Conveyor>(root), "belt");
    // A shuttling platform carries what stands on it, so its body has a collider; a crane's hook
    // moves by the same behaviour with nothing to stand on.
    bool shuttle = false;
    // One mover with a collider on or under its body is enough; a mover whose RigidbodyMove is
    // null does not count.
    for (game::MoveRigidbody* m : root.GetComponentsInChildren<game::MoveRigidbody>(true))
        shuttle = shuttle ||
                  (m->RigidbodyMove && m->RigidbodyMove->GetObject().GetComponentInChildren<physics::Collider2D>(true));
    add(shuttle, "shuttle");
    add(Has<game::Seesaw>(root), "turning");
    add(Has<game::TrapTruckle>(root), "machine");
    add(Has<game::ObjectFollower>(root) || Has<game::FixedPosition>(root), "follower");
    return out;
}

std::string Joined(const std::vector<std::string>& names, const char* separator) {
    std::string s;
    // The separator depends on the text so far: "bomb" and "box" give "bomb, box", and an empty
    // list gives an empty string.
    for (const std::string& n : names) s += (s.empty() ? "" : separator) + n;
    return s;
}

}  // namespace tools
