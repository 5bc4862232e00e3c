#pragma once
// Registers the game's sound component types.

namespace game {

void RegisterAudioTypes();

}  // namespace game
