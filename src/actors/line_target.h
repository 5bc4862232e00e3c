#pragma once
// Makes its object a place where the aim line stops. The line's rays see only the line's own layer
// ("Wall" unless the prediction says otherwise), while actors, the ground and the borders live on
// layers of their own; so when the object wakes this adds a child on the line's layer holding a
// trigger copy of each of the object's colliders and a Target. Being triggers, the copies push
// nothing and stop no arrow.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace physics {
class Collider2D;
}

namespace game {

class LineTarget : public engine::Component {
public:
    static constexpr const char* ChildName = "LineTarget";

    static void Fields(engine::FieldList<LineTarget>&) {}

    // True for the copies this adds: contacts with them are no event of the game (a ragdoll part
    // lying on the ground must not be spent by the ground's line stop).
    static bool IsLineStop(const physics::Collider2D& collider);

protected:
    void Awake() override;
};

}  // namespace game
