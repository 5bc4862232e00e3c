#pragma once
// A vector shape drawn on its object: box, circle, capsule, polygon or rounded rectangle, with a
// solid or top-to-bottom gradient fill and an outline. It holds data only; SceneRenderer draws it
// through the object's world transform, so rotation, scale and mirroring apply.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace render {

class ShapeRenderer : public engine::Component {
public:
    enum class Kind { Box, Circle, Capsule, Polygon, RoundedRect, Unknown };

    // Designer fields.
    std::string shape = "box";
    engine::Vec2 size{1, 1};           // box, roundedRect and capsule extent; a capsule is vertical when h > w
    float radius = 0.5f;               // circle radius; corner radius of a roundedRect
    std::vector<engine::Vec2> points;  // polygon outline, any winding, may be concave
    engine::Vec2 offset;
    engine::Color fill = engine::Color::White();
    std::optional<engine::Color> fillBottom;  // set: the fill runs from `fill` at the top to this
    engine::Color outline = engine::Color::Black();
    float outlineWidth = 0;  // world units; 0 draws no outline
    std::string sortingLayer = "Default";
    int order = 0;

    static void Fields(engine::FieldList<ShapeRenderer>& f);

    // The kind named by `shape`; an unknown name is reported once per component and draws nothing.
    Kind GetKind() const;

private:
    mutable bool _reported = false;
};

}  // namespace render
