#pragma once
// Registers the component types of the ads, promotion and remote services.

namespace game {

void RegisterServiceTypes();

}  // namespace game
