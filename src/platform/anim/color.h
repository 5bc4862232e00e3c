#pragma once
// Skeletons tint with the engine's colour (components in 0..1), so their colours reach the renderer as they are.

#include "platform/engine/math.h"

namespace anim {

using engine::Color;

}  // namespace anim
