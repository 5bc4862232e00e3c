#pragma once
// Tessellates one recorded shape into a triangle batch: its points go through the space's transform
// into pixels first, so curve detail, line widths and the feather are all measured in pixels.

#include <span>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/camera_2d.h"
#include "platform/render/draw_command.h"
#include "platform/render/mesh.h"
#include "platform/render/polygon_filler.h"
#include "platform/render/rect.h"
#include "platform/render/stroker.h"

namespace render {

class ShapeBuilder {
public:
    // Shapes wholly outside `view` (pixels) are skipped. `antialias` = false overrides every style.
    void Build(const DrawCommand& command, std::span<const engine::Vec2> points, const ScreenTransform& transform,
               const Rect& view, bool antialias, Mesh& mesh);

private:
    void FillAndOutline(const ShapeStyle& style, float scale, const Rect& view, bool antialias, Mesh& mesh);
    void StrokeLoop(const LineStyle& line, float scale, const Rect& view, bool antialias, Mesh& mesh);

    std::vector<engine::Vec2> _loop;
    PolygonFiller _filler;
    Stroker _stroker;
};

}  // namespace render
