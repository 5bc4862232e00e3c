#pragma once
// Cuts a simple polygon of either winding into triangles by clipping ears: fine for the tens of
// points that hand-made art polygons have.

#include <span>
#include <vector>

#include "platform/engine/math.h"

namespace render {

class EarClipper {
public:
    // Appends index triples into `triangles`. Returns false when the polygon is not simple: what
    // could not be cut into ears is then fanned, so something is still drawn and nothing hangs.
    bool Triangulate(std::span<const engine::Vec2> polygon, std::vector<int>& triangles);

private:
    bool IsEar(std::span<const engine::Vec2> polygon, size_t at, float winding) const;

    std::vector<int> _remaining;
};

}  // namespace render
