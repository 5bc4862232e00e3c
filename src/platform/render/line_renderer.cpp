/*
 * Bounds-checked access to the points of a line; indices are compared as signed values before the
 * cast, so a negative one cannot turn into a huge offset.
 */
#include "platform/render/line_renderer.h"

#include <string>

#include "platform/engine/log.h"

namespace render {

void LineRenderer::SetPositionCount(int count) {
    positions.resize(count < 0 ? 0 : static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, engine::Vec3 position) {
    if (index < 0 || index >= PositionCount()) {
        engine::Log::Warning("LINE: point " + std::to_string(index) + " is outside a line of " +
                             std::to_string(PositionCount()) + " points");
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

engine::Vec3 LineRenderer::GetPosition(int index) const {
    // Gives a default point without the warning that SetPosition logs.
    if (index < 0 || index >= PositionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

}  // namespace render
