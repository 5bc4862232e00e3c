#pragma once
// Fills closed outlines in pixels: small convex ones as a strip from top to bottom, the rest as
// horizontal bands (see BandFiller), and outlines too intricate for bands by ear clipping. With
// anti-aliasing the edge becomes a 1-pixel ring that fades from the fill colour to
// transparent, straddling the true edge, so shapes keep their size and lose their stair steps.

#include <span>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/band_filler.h"
#include "platform/render/ear_clipper.h"
#include "platform/render/mesh.h"
#include "platform/render/paint.h"
#include "platform/render/rect.h"

namespace render {

class PolygonFiller {
public:
    // `clip` (pixels): the target; nothing beyond it needs covering.
    void Fill(Mesh& mesh, std::span<const engine::Vec2> loop, const Paint& paint, bool antialias, const Rect& clip);

private:
    bool CollectPoints(std::span<const engine::Vec2> loop);
    void ComputeEdgeNormals(float winding);
    void AddStrip(Mesh& mesh, int base, const std::vector<engine::Vec2>& points, std::span<const int> loop) const;
    void AddConcave(Mesh& mesh, int base, const std::vector<engine::Vec2>& points);

    std::vector<engine::Vec2> _points, _inner, _outer, _normals, _cornerPoints;
    std::vector<int> _corners;  // where the loop's own corners are among _points
    std::vector<int> _triangles, _ear;
    EarClipper _clipper;
    BandFiller _bands;
};

}  // namespace render
