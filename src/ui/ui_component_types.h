#pragma once
// Registers the screens' component types under their template names.

namespace game {

void RegisterUiComponentTypes();

}  // namespace game
