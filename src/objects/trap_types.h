#pragma once
// Registers the traps' and props' component types; RegisterObjectTypes calls it.

namespace game {

void RegisterTrapTypes();

}  // namespace game
