#pragma once
// Registers the level objects' component types: traps, props, effects and the object pool.

namespace game {

void RegisterObjectTypes();

}  // namespace game
