/*
 * Wraps angles with fmod and at most one turn's shift: 270 gives -90, -180 gives 180.
 */
#include "platform/anim/geometry.h"

#include <cmath>

namespace anim {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped <= -180.0f) wrapped += 360.0f;
    return wrapped;
}

}  // namespace anim
