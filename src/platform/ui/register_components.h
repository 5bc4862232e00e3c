#pragma once
// Registers the UI module's component types under their template names.

namespace gui {

void RegisterComponents();

}  // namespace gui
