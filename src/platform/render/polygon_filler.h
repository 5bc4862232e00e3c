#pragma once
// Fills closed outlines in pixels: convex ones as a strip from top to bottom, others by ear
// clipping. With anti-aliasing the edge becomes a 1-pixel ring that fades from the fill colour to
// transparent, straddling the true edge, so shapes keep their size and lose their stair steps.

#include <span>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/ear_clipper.h"
#include "platform/render/mesh.h"
#include "platform/render/paint.h"

namespace render {

class PolygonFiller {
public:
    void Fill(Mesh& mesh, std::span<const engine::Vec2> loop, const Paint& paint, bool antialias);

private:
    bool CollectPoints(std::span<const engine::Vec2> loop);
    void ComputeEdgeNormals(float winding);
    void AddStrip(Mesh& mesh, int base, const std::vector<engine::Vec2>& points, std::span<const int> loop) const;
    void AddConcave(Mesh& mesh, int base, const std::vector<engine::Vec2>& points);

    std::vector<engine::Vec2> _points, _inner, _normals, _cornerPoints;
    std::vector<int> _corners;  // where the loop's own corners are among _points
    std::vector<int> _triangles, _ear;
    EarClipper _clipper;
};

}  // namespace render
