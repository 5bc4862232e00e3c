#pragma once
// Fills a closed outline in pixels as horizontal trapezoids between the heights of its points: the
// outline must already carry a point wherever one of those heights crosses an edge (see
// SplitAtLevels). Each trapezoid's straight middle is sent as whole-pixel rectangles of one colour
// per row band, which SDL's software renderer fills like memset; only the slanted sides remain
// triangles, and their boxes stay small. SDL snaps vertices to whole pixels, so the rectangles
// meet the sides exactly.

#include <span>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/mesh.h"
#include "platform/render/paint.h"
#include "platform/render/rect.h"

namespace render {

class BandFiller {
public:
    // Sorted distinct heights of `loop`, then `loop` with a point added wherever one of them
    // crosses an edge; `companion` (when not empty, as long as `loop`) gets the points at the same
    // place along its own edges. False when that would take more than `maxPoints`.
    bool SplitAtLevels(const std::vector<engine::Vec2>& loop, const std::vector<engine::Vec2>& companion,
                       size_t maxPoints);
    const std::vector<engine::Vec2>& Split() const { return _split; }
    const std::vector<engine::Vec2>& SplitCompanion() const { return _splitCompanion; }

    // Triangles and rectangles for Split(), whose vertices are already in `mesh` from `base` on.
    // Rectangles are cut to `clip` (pixels).
    void Fill(Mesh& mesh, int base, const Paint& paint, const Rect& clip);

private:
    struct Edge {
        int slab;
        float midX;
        int top, bottom;
    };

    void Trapezoid(Mesh& mesh, int base, const Edge& left, const Edge& right, const Paint& paint, const Rect& clip);
    void Rows(Mesh& mesh, int x0, int x1, int y0, int y1, float sampleX, const Paint& paint);

    std::vector<float> _levels;
    std::vector<engine::Vec2> _split, _splitCompanion;
    std::vector<Edge> _edges;
};

}  // namespace render
