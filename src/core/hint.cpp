/*
 * Returns the hint's direction unnormalised, with the first segment's length kept.
 */
#include "core/hint.h"

namespace game {

engine::Vec3 Hint::HintAngle() const {
    if (!lineHint || lineHint->PositionCount() < 2) return {};
    return lineHint->GetPosition(1) - lineHint->GetPosition(0);
}

}  // namespace game
