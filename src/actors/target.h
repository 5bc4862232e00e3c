#pragma once
// Marks a collider at which the predicted flight line ends (the hostage, a zombie, a trap switch):
// the prediction stops its reflections on the first collider that carries one.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class Target : public engine::Component {
public:
    static void Fields(engine::FieldList<Target>&) {}
};

}  // namespace game
