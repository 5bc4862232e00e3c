#pragma once
// The root of a zombie's ragdoll: lists the parts that can catch an arrow, so the zombie that
// dies into it can tell each of them who it was, and the parts that stand for pieces a living
// zombie can lose, so a piece already knocked off does not come back on the ragdoll.

#include <string>
#include <vector>

#include "actors/zombie_ragdoll_part.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

// A part of the ragdoll (a body, or only the art of one) that is switched off when the zombie had
// lost the piece of slot SlotToHide (the name its hit attributes use).
struct RagdollShedPart {
    std::string SlotToHide;
    engine::Ref<engine::Object> part;

    static void Fields(engine::FieldList<RagdollShedPart>& f);
};

class ZombieRagdoll : public engine::Component {
public:
    std::vector<engine::Ref<ZombieRagdollPart>> _ragdolls;
    std::vector<RagdollShedPart> _shedParts;

    static void Fields(engine::FieldList<ZombieRagdoll>& f);
};

}  // namespace game
