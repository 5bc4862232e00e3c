#pragma once
// Marks a trigger area that kills the archer when his hit box enters it (a pit, a deadly zone).
// It carries no data: the archer's hit handling looks for it on whatever it touches.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class LosePlace : public engine::Component {
public:
    static void Fields(engine::FieldList<LosePlace>&) {}
};

}  // namespace game
