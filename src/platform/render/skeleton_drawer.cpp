#include "platform/render/skeleton_drawer.h"

#include <span>
#include <type_traits>
#include <variant>

namespace render {
namespace {
engine::Vec2 V(anim::Vec2 p) {
    return {p.x, p.y};
}
engine::Color C(const anim::Color& c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

engine::Affine2 SkeletonDrawer::ToAffine(const anim::Affine2D& m) {
    // anim keeps rows (a b / c d); engine keeps columns (a, b) and (c, d).
    engine::Affine2 out;
    out.a = m.a;
    out.b = m.c;
    out.c = m.b;
    out.d = m.d;
    out.tx = m.x;
    out.ty = m.y;
    return out;
}

void SkeletonDrawer::Draw(const anim::Skeleton& skeleton, const engine::Affine2& objectWorld, ShapePainter& painter,
                          DrawKey key) {
    skeleton.CollectDrawItems(_items);
    for (const anim::DrawItem& item : _items) {
        const engine::Affine2 m = objectWorld * ToAffine(*item.transform);
        const anim::Attachment& at = *item.attachment;
        const engine::Color tint = C(item.color);
        ShapeStyle style(C(at.fill) * tint);
        // Outlines are drawn in the figure's own units, so they grow and shrink with it.
        if (at.outlineWidth > 0)
            style = style.WithOutline(C(at.outline) * tint, at.outlineWidth * ShapePainter::LengthScale(m));
        std::visit(
            [&](const auto& s) {
                using S = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<S, anim::PolygonShape>) {
                    _points.clear();
                    for (anim::Vec2 p : s.points) _points.push_back(V(p));
                    painter.Polygon(m, _points, style, key);
                } else if constexpr (std::is_same_v<S, anim::CircleShape>) {
                    painter.Circle(m, V(s.center), s.radius, style, key);
                } else if constexpr (std::is_same_v<S, anim::CapsuleShape>) {
                    painter.Capsule(m, V(s.a), V(s.b), s.radius, style, key);
                } else {
                    painter.Box(m, V(s.center), V(s.size), s.cornerRadius, s.rotation, style, key);
                }
            },
            at.shape);
    }
}

}  // namespace render
