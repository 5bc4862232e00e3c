#pragma once
// Registers every component type the game's templates and scenes may name. One place, so a
// new behaviour needs one line here to be usable in data.

namespace game {

void RegisterComponentTypes();

}  // namespace game
