#pragma once
// The trap markers. Nothing here acts by itself: the zombie, the hostage and the archer recognise
// these on the object they touch. A plain trap hurts a zombie that walks into it (and carries the
// hit description the zombie fills in); spikes kill both figures; an axe kills only the archer.

#include "core/i_damageable.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class Trap : public engine::Component, public IDamageable {
public:
    static void Fields(engine::FieldList<Trap>&) {}
};

class TrapAxe : public engine::Component {
public:
    static void Fields(engine::FieldList<TrapAxe>&) {}
};

class TrapSpikes : public engine::Component {
public:
    static void Fields(engine::FieldList<TrapSpikes>&) {}
};

}  // namespace game
