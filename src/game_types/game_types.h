#pragma once
// The composition root of the component types: every type the game's templates and scenes may
// name, the engine modules' first. Each game folder lists its own types; this only calls them.

namespace game {

void RegisterGameTypes();

}  // namespace game
