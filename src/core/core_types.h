#pragma once
// Registers the game flow's and the shooting core's component types under their template names.

namespace game {

void RegisterCoreTypes();

}  // namespace game
