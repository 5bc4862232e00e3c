#pragma once
// Points and affine transforms (the engine's) in skeleton space (y up, angles in degrees,
// counter-clockwise positive).

#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace anim {

using engine::Vec2;

// Bones pose with the engine's affine transform (columns (a, b) and (c, d) are where the local x and
// y axes point), so the renderer composes a bone's world with its object's without conversion.
using engine::Affine2;

float WrapDegrees(float degrees);  // into (-180, 180]

}  // namespace anim
