#pragma once
// Sits on each collider of a zombie that arrows, lasers and stones can hit, so that they find the
// zombie from the collider; its object is also where an arrow pinned into a living zombie goes.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class Zombie;

class ZombieCollision : public engine::Component {
public:
    engine::Ref<game::Zombie> Zombie;

    static void Fields(engine::FieldList<ZombieCollision>& f);
};

}  // namespace game
