#pragma once
// Draws a posed skeleton: each visible attachment through its bone's world transform composed
// with the object's, so a mirrored figure draws mirrored, in slot order, with the slot colour and
// the figure's tint and alpha laid over the attachment's own fill and outline.

#include <vector>

#include "platform/anim/skeleton.h"
#include "platform/engine/transform.h"
#include "platform/render/shape_painter.h"

namespace render {

class SkeletonDrawer {
public:
    void Draw(const anim::Skeleton& skeleton, const engine::Affine2& objectWorld, ShapePainter& painter, DrawKey key);

private:
    std::vector<anim::DrawItem> _items;
};

}  // namespace render
