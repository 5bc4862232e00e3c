/*
 * Draws a posed skeleton by collecting its draw items and recording each one through the painter.
 * All items share the caller's key, so they are recorded in the order collected.
 */
#include "platform/render/skeleton_drawer.h"

#include <span>
#include <type_traits>
#include <variant>

namespace render {

void SkeletonDrawer::Draw(const anim::Skeleton& skeleton, const engine::Affine2& objectWorld, ShapePainter& painter,
                          DrawKey key) {
    skeleton.CollectDrawItems(_items);
    for (const anim::DrawItem& item : _items) {
        // The item's transform applies first, then the object's, so moving or mirroring the object
        // carries the whole figure along.
        const engine::Affine2 m = objectWorld * *item.transform;
        const anim::Attachment& at = *item.attachment;
        const engine::Color tint = item.color;
        ShapeStyle style(at.fill * tint);
        // Outlines are drawn in the figure's own units, so they grow and shrink with it.
        if (at.outlineWidth > 0)
            style = style.WithOutline(at.outline * tint, at.outlineWidth * ShapePainter::LengthScale(m));
        // The shape's type is picked at compile time for each alternative of the variant.
        std::visit(
            [&](const auto& s) {
                using S = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<S, anim::PolygonShape>) {
                    painter.Polygon(m, s.points, style, key);
                } else if constexpr (std::is_same_v<S, anim::CircleShape>) {
                    painter.Circle(m, s.center, s.radius, style, key);
                } else if constexpr (std::is_same_v<S, anim::CapsuleShape>) {
                    painter.Capsule(m, s.a, s.b, s.radius, style, key);
                } else {
                    // Takes every remaining alternative, so a new shape type without these box
                    // fields fails to compile until it gets its own branch.
                    painter.Box(m, s.center, s.size, s.cornerRadius, s.rotation, style, key);
                }
            },
            at.shape);
    }
}

}  // namespace render
