#pragma once
// A switch that the first projectile to touch it flips for good: it shows one set of objects and
// hides another (doors, bridges, traps of the level), and trades its own unlit look for its lit
// one, so the player sees that the shot did something.

#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/contact_receiver.h"

namespace game {

class TrapSwitch : public engine::Component, public physics::ContactReceiver {
public:
    std::vector<engine::Ref<engine::Object>> _objShows;
    std::vector<engine::Ref<engine::Object>> _objHides;
    engine::Ref<engine::Object> _offLook, _onLook;
    bool IsSwitch = false;

    static void Fields(engine::FieldList<TrapSwitch>& f);

    void OnTriggerEnter2D(physics::Collider2D& other) override;
};

}  // namespace game
