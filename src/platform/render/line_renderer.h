#pragma once
// A polyline in world space with a width and a colour: the aim line and the hint line. It holds
// data only; the renderer draws it.

#include <string>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace render {

class LineRenderer : public engine::Component {
public:
    std::vector<engine::Vec3> positions;
    float width = 0.05f;
    engine::Color color = engine::Color::White();
    std::string sortingLayer = "Effects";
    int sortingOrder = 0;  // "order" in data: higher draws on top within the layer

    static void Fields(engine::FieldList<LineRenderer>& f);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // Growing keeps the points there are and adds points at the origin; negative counts as 0.
    void SetPositionCount(int count);
    // An index outside 0..count-1 is ignored with a warning line.
    void SetPosition(int index, engine::Vec3 position);
    engine::Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<engine::Vec3>& points) { positions = points; }
};

}  // namespace render
