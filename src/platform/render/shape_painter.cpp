/*
 * Maps shapes from local space into the draw list's space and records them there. Box and Circle
 * ask IsAxisAligned whether the list's own rectangles and ellipses can represent the result.
 * Otherwise Box builds a point loop in the shared _points buffer, as Polygon does for its input,
 * while Circle and Capsule fall back on one averaged radius from LengthScale.
 */
#include "platform/render/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {
namespace {
constexpr int CornerSegments = 6;  // per quarter turn: smooth at phone sizes, cheap to fill

// Takes the cosine and sine ready-made, so one pair serves every corner and arc point of a box.
engine::Vec2 Turn(engine::Vec2 v, float cosA, float sinA) {
    return {v.x * cosA - v.y * sinA, v.x * sinA + v.y * cosA};
}
}  // namespace

float ShapePainter::LengthScale(const engine::Affine2& m) {
    // The determinant is the area scale, and fabs keeps it usable for mirrored maps. Scales of 2
    // and 8 give sqrt(16) = 4.
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

bool ShapePainter::IsAxisAligned(const engine::Affine2& m) {
    // An exact test: a negative a or d still passes, since mirroring along an axis keeps a box
    // upright, but a quarter turn does not.
    return m.b == 0 && m.c == 0;
}

void ShapePainter::Box(const engine::Affine2& m, engine::Vec2 center, engine::Vec2 size, float cornerRadius,
                       float rotation, const ShapeStyle& style, DrawKey key) {
    const float hw = 0.5f * std::fabs(size.x), hh = 0.5f * std::fabs(size.y);
    // Also guarantees that the upper limit of the clamp below is positive, as std::clamp needs low
    // <= high.
    if (!(hw > 0) || !(hh > 0)) return;
    // A 4 by 2 box with radius 3 gets radius 1, half its shorter side.
    const float r = std::clamp(cornerRadius, 0.0f, std::min(hw, hh));
    if (rotation == 0 && IsAxisAligned(m)) {
        Rect rect = Rect::FromCorners(m.Apply(center - engine::Vec2{hw, hh}), m.Apply(center + engine::Vec2{hw, hh}));
        // The list takes a single corner radius, so the smaller axis scale is used: radius 0.5
        // under scales 2 and 3 becomes 1.
        if (r > 0)
            _list.RoundedRect(rect, r * std::min(std::fabs(m.a), std::fabs(m.d)), style, key);
        else
            _list.Rectangle(rect, style, key);
        return;
    }
    const float rad = rotation * engine::Deg2Rad, cosA = std::cos(rad), sinA = std::sin(rad);
    _points.clear();
    if (r <= 0) {
        for (engine::Vec2 corner : {engine::Vec2{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}})
            _points.push_back(m.Apply(center + Turn(corner, cosA, sinA)));
    } else {
        // Quarter arcs around the four inner corners, counter-clockwise from the bottom right.
        const engine::Vec2 inner[4] = {{hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
        for (int q = 0; q < 4; ++q)
            for (int s = 0; s <= CornerSegments; ++s) {
                // Quarter q runs from (q - 1) * 90 to q * 90 degrees, so q = 0 covers -90 to 0 and
                // q = 3 covers 180 to 270.
                float a = (static_cast<float>(q) - 1.0f + static_cast<float>(s) / CornerSegments) * 0.5f *
                          std::numbers::pi_v<float>;
                engine::Vec2 p =
                    m.Apply(center + Turn(inner[q] + engine::Vec2{std::cos(a), std::sin(a)} * r, cosA, sinA));
                // A radius of half the side makes neighbouring arcs meet; the filler wants no repeats.
                if (_points.empty() || (p - _points.back()).SqrLength() > 1e-10f) _points.push_back(p);
            }
    }
    _list.Polygon(_points, style, key);
}

void ShapePainter::Circle(const engine::Affine2& m, engine::Vec2 center, float radius, const ShapeStyle& style,
                          DrawKey key) {
    if (!(radius > 0)) return;
    engine::Vec2 c = m.Apply(center);
    // Without axis alignment the circle stays round, with the same area as the true mapped shape,
    // even if the map stretches unevenly.
    if (IsAxisAligned(m))
        _list.Ellipse(c, radius * std::fabs(m.a), radius * std::fabs(m.d), style, key);
    else
        _list.Circle(c, radius * LengthScale(m), style, key);
}

void ShapePainter::Capsule(const engine::Affine2& m, engine::Vec2 a, engine::Vec2 b, float radius,
                           const ShapeStyle& style, DrawKey key) {
    if (!(radius > 0)) return;
    // One radius serves both ends, so uneven scales are averaged here even for axis-aligned maps:
    // 4 by 1 doubles it.
    _list.Capsule(m.Apply(a), m.Apply(b), radius * LengthScale(m), style, key);
}

void ShapePainter::Polygon(const engine::Affine2& m, std::span<const engine::Vec2> points, const ShapeStyle& style,
                           DrawKey key) {
    if (points.size() < 3) return;
    _points.clear();
    for (engine::Vec2 p : points) _points.push_back(m.Apply(p));
    _list.Polygon(_points, style, key);
}

}  // namespace render
