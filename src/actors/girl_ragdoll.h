#pragma once
// The root of the hostage's ragdoll: lists the parts that can catch an arrow and remembers that
// one of them holds one, since the whole body takes a single arrow.

#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class GirlRagdollPart;

class GirlRagdoll : public engine::Component {
public:
    std::vector<engine::Ref<GirlRagdollPart>> _ragdolls;

    static void Fields(engine::FieldList<GirlRagdoll>& f);

    // One of the parts holds an arrow.
    bool IsStick = false;
};

}  // namespace game
