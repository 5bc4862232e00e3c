#pragma once
// A vector shape drawn on its object: box, circle, capsule, polygon or rounded rectangle, with a
// solid or top-to-bottom gradient fill and an outline. It holds data only; SceneRenderer draws it
// through the object's world transform, so rotation, scale and mirroring apply.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/field_codec.h"

namespace engine {
// An optional colour is null (or absent) in data when it is not set.
template <>
struct FieldCodec<std::optional<Color>> {
    static bool Read(const Json& j, std::optional<Color>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        Color c;
        if (!FieldCodec<Color>::Read(j, c, ctx)) return false;
        v = c;
        return true;
    }
    static Json Write(const std::optional<Color>& v, const SaveContext& ctx) {
        return v ? FieldCodec<Color>::Write(*v, ctx) : Json(nullptr);
    }
    static void Copy(const std::optional<Color>& s, std::optional<Color>& d, const CopyContext&) { d = s; }
};
}  // namespace engine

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

    static void Fields(engine::FieldList<ShapeRenderer>& f) {
        f.Add("shape", &ShapeRenderer::shape).Add("size", &ShapeRenderer::size).Add("radius", &ShapeRenderer::radius);
        f.Add("points", &ShapeRenderer::points).Add("offset", &ShapeRenderer::offset);
        f.Add("fill", &ShapeRenderer::fill).Add("fillBottom", &ShapeRenderer::fillBottom);
        f.Add("outline", &ShapeRenderer::outline).Add("outlineWidth", &ShapeRenderer::outlineWidth);
        f.Add("sortingLayer", &ShapeRenderer::sortingLayer).Add("order", &ShapeRenderer::order);
    }

    // The kind named by `shape`; an unknown name is reported once per component and draws nothing.
    Kind GetKind() const;

private:
    mutable bool _reported = false;
};

}  // namespace render
