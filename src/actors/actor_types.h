#pragma once
// Registers the zombies', the hostage's, the archer's hit box and the ragdolls' component types.

namespace game {

void RegisterActorTypes();

}  // namespace game
