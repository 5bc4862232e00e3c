#pragma once
// The shooter level: the one concrete level. Aiming, the win check and its end sequence arrive
// with the shooting core.

#include "core/level.h"

namespace game {

class MainLevel : public Level {
public:
    static void Fields(engine::FieldList<MainLevel>& f) { f.Include<Level>(); }
};

}  // namespace game
