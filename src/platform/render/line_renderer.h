#pragma once
// A polyline in world space with a width and a colour: the aim line and the hint line. It holds
// data only; the renderer draws it.

#include <vector>

#include "platform/engine/field_list.h"

namespace render {

class LineRenderer : public engine::Component {
public:
    std::vector<engine::Vec3> positions;
    float width = 0.05f;
    engine::Color color = engine::Color::White();
    int sortingOrder = 0;

    static void Fields(engine::FieldList<LineRenderer>& f) {
        f.Add("positions", &LineRenderer::positions).Add("width", &LineRenderer::width);
        f.Add("color", &LineRenderer::color).Add("sortingOrder", &LineRenderer::sortingOrder);
    }

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // Growing keeps the points there are and adds points at the origin; negative counts as 0.
    void SetPositionCount(int count);
    // An index outside 0..count-1 is ignored with a warning line.
    void SetPosition(int index, engine::Vec3 position);
    engine::Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<engine::Vec3>& points) { positions = points; }
};

}  // namespace render
