#pragma once
// The root of a zombie's ragdoll: lists the parts that can catch an arrow, so the zombie that
// dies into it can tell each of them who it was.

#include <vector>

#include "actors/zombie_ragdoll_part.h"
#include "platform/engine/field_list.h"

namespace game {

class ZombieRagdoll : public engine::Component {
public:
    std::vector<engine::Ref<ZombieRagdollPart>> _ragdolls;

    static void Fields(engine::FieldList<ZombieRagdoll>& f) { f.Add("_ragdolls", &ZombieRagdoll::_ragdolls); }
};

}  // namespace game
