/*
 * Turns the names of a level's mechanics into actions that take those mechanics out of the level
 * now loaded. A fixed table pairs a name with a kind and a plain function, and the lookup copies
 * the matching rows out as removals. Nothing changes until a removal is called; it then walks the
 * current level's tree, inactive objects included, and hides objects, disables components or
 * zeroes a speed. Nothing here undoes a change, so the level has to be loaded again to get the
 * part back.
 */
#include "level_removals.h"

#include <algorithm>
#include <vector>

#include "actors/lose_place.h"
#include "core/game_controller.h"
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
#include "platform/physics/collider2d.h"

namespace tools {
namespace {

// Looked up afresh at each call, since loading a level replaces the object; null when there is no
// controller or no level, and the removals then do nothing.
engine::Object* LevelRoot() {
    return game::GameController::instance ? game::GameController::instance->currentLevelObject.Get() : nullptr;
}

// A switch that shows a hidden part would bring it back: it shows it no more.
void KeepHidden(engine::Object& root, const std::vector<engine::Object*>& hidden) {
    for (game::TrapSwitch* s : root.GetComponentsInChildren<game::TrapSwitch>(true))
        std::erase_if(s->_objShows, [&](const engine::Ref<engine::Object>& shown) {
            return std::find(hidden.begin(), hidden.end(), shown.Get()) != hidden.end();
        });
}

// Hides every object that carries a T (hidden ones too: a switch may be about to show them).
template <class T>
void Hide() {
    engine::Object* root = LevelRoot();
    if (!root) return;
    std::vector<engine::Object*> hidden;
    for (T* t : root->GetComponentsInChildren<T>(true)) {
        t->GetObject().SetActive(false);
        // An object with two T components is listed twice, which does no harm: the list is only
        // searched.
        hidden.push_back(&t->GetObject());
    }
    // Runs after the loop, so that each switch is checked once against the full list.
    KeepHidden(*root, hidden);
}

// Switches off every T: the part stays where it is and stops doing what it does.
template <class T>
void Stop() {
    if (engine::Object* root = LevelRoot())
        for (T* t : root->GetComponentsInChildren<T>(true)) t->SetEnabled(false);
}

// Arrows pass through every link: nothing is cut, nothing hanging from one falls.
void Uncuttable() {
    // Only the colliders on the link's own object go; the object stays active and its other
    // components are untouched.
    if (engine::Object* root = LevelRoot())
        for (game::ObjChain* c : root->GetComponentsInChildren<game::ObjChain>(true))
            for (physics::Collider2D* collider : c->GetObject().GetComponents<physics::Collider2D>())
                collider->SetEnabled(false);
}

// Saws are spikes a MoveTrap carries; the fixed spikes are the rest.
void HideSpikes(bool saws) {
    engine::Object* root = LevelRoot();
    if (!root) return;
    std::vector<engine::Object*> hidden;
    // The test compares "has a MoveTrap above it" with `saws`: a spike under a MoveTrap gives
    // true, so HideSpikes(true) hides it and HideSpikes(false) leaves it.
    for (game::TrapSpikes* t : root->GetComponentsInChildren<game::TrapSpikes>(true))
        if ((t->GetObject().GetComponentInParent<game::MoveTrap>() != nullptr) == saws) {
            t->GetObject().SetActive(false);
            hidden.push_back(&t->GetObject());
        }
    KeepHidden(*root, hidden);
}

void StillBelts() {
    if (engine::Object* root = LevelRoot())
        for (game::Conveyor* c : root->GetComponentsInChildren<game::Conveyor>(true)) c->_speed = 0;
}

struct Known {
    const char* mechanic;
    Removal::Kind kind;
    void (*remove)();
};

// Names must match exactly, and a name without a row gets no removal.
const Known Table[] = {
    {"mirror", Removal::Kind::Prop, Hide<game::Mirror>},
    {"bomb", Removal::Kind::Prop, Hide<game::TrapBoom>},
    {"laser", Removal::Kind::Prop, Hide<game::TrapLaser>},
    {"switch", Removal::Kind::Prop, Hide<game::TrapSwitch>},
    {"box", Removal::Kind::Prop, Hide<game::Box>},
    {"chain", Removal::Kind::Prop, Uncuttable},
    {"stone", Removal::Kind::Prop, Hide<game::TrapStone>},
    {"spikes", Removal::Kind::Threat, [] { HideSpikes(false); }},
    {"axe", Removal::Kind::Prop, Hide<game::TrapAxe>},
    {"deadly area", Removal::Kind::Threat, Hide<game::LosePlace>},
    {"saw", Removal::Kind::Prop, [] { HideSpikes(true); }},
    {"belt", Removal::Kind::Prop, StillBelts},
    {"shuttle", Removal::Kind::Prop, Stop<game::MoveRigidbody>},
    {"turning", Removal::Kind::Prop, Stop<game::Seesaw>},
    {"follower", Removal::Kind::Prop,
     [] {
         Stop<game::ObjectFollower>();
         Stop<game::FixedPosition>();
     }},
};

}  // namespace

// For "hostage", "bomb", "spikes" this gives two removals, bomb as a Prop and then spikes as a
// Threat.
std::vector<Removal> Removals(const std::vector<std::string>& mechanics) {
    std::vector<Removal> out;
    for (const std::string& m : mechanics)
        for (const Known& k : Table)
            if (m == k.mechanic) out.push_back({m, k.kind, k.remove});
    return out;
}

std::function<void()> RemoveAllProps(const std::vector<Removal>& removals) {
    std::vector<std::function<void()>> props;
    for (const Removal& r : removals)
        if (r.kind == Removal::Kind::Prop) props.push_back(r.remove);
    // The functions are captured by value, so the result may outlive `removals`; with no props it
    // does nothing.
    return [props] {
        for (const auto& remove : props) remove();
    };
}

}  // namespace tools
