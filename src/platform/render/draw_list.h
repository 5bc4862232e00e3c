#pragma once
// The frame's draw commands: shapes, lines, text and images in world units (through the camera) or
// screen pixels, each with a sorting layer and an order. Draw sorts them stably by (layer, order),
// so higher layers and orders land on top and equal keys keep the order they were added in, then
// tessellates them into as few triangle batches as the textured commands allow.
//
// Angles are in degrees, counter-clockwise in the world; on screen, where y runs down, positive
// angles turn clockwise. Fonts and textures must outlive the Draw that uses them.

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/camera_2d.h"
#include "platform/render/draw_command.h"
#include "platform/render/draw_key.h"
#include "platform/render/mesh.h"
#include "platform/render/rect.h"
#include "platform/render/shape_builder.h"
#include "platform/render/shape_style.h"
#include "platform/render/static_layer.h"
#include "platform/render/text_style.h"

namespace render {

class Font;
class Renderer;

class DrawList {
public:
    void SetClearColor(engine::Color color) { _clearColor = color; }
    // A vertical gradient behind everything; replaces the clear colour while it is set.
    void SetBackground(engine::Color top, engine::Color bottom) { _background = {top, bottom}; }
    void RemoveBackground() { _background.reset(); }
    // Off: no shape gets the edge feather, whatever its style says (cheaper, for slow targets).
    void SetAntialiasing(bool on) { _antialias = on; }

    // Convex or concave (simple) polygons, either winding.
    void Polygon(std::span<const engine::Vec2> points, const ShapeStyle& style, DrawKey key = {});
    void Rectangle(const Rect& rect, const ShapeStyle& style, DrawKey key = {});
    void RoundedRect(const Rect& rect, float radius, const ShapeStyle& style, DrawKey key = {});
    void Circle(engine::Vec2 center, float radius, const ShapeStyle& style, DrawKey key = {});
    void Ellipse(engine::Vec2 center, float radiusX, float radiusY, const ShapeStyle& style, DrawKey key = {});
    // A filled sector from startDeg to endDeg.
    void Pie(engine::Vec2 center, float radius, float startDeg, float endDeg, const ShapeStyle& style,
             DrawKey key = {});
    // The round-ended shape around the segment a-b.
    void Capsule(engine::Vec2 a, engine::Vec2 b, float radius, const ShapeStyle& style, DrawKey key = {});

    void Polyline(std::span<const engine::Vec2> points, const LineStyle& style, DrawKey key = {});
    void Line(engine::Vec2 a, engine::Vec2 b, const LineStyle& style, DrawKey key = {});
    // A circular arc stroked along its centre line.
    void Arc(engine::Vec2 center, float radius, float startDeg, float endDeg, const LineStyle& style, DrawKey key = {});

    void Text(const Font& font, std::string_view text, engine::Vec2 anchor, const TextStyle& style, DrawKey key = {});
    // `destination` in the key's space; in the world the texture stays upright.
    void Image(SDL_Texture* texture, const Rect& destination, engine::Color tint, DrawKey key = {});

    size_t Size() const { return _commands.size(); }
    void Clear();
    // Clears the target (or paints the background) and draws every command; the list is kept, so a
    // capture can draw it again. The camera's target size should be the renderer's size.
    void Draw(Renderer& renderer, const Camera2D& camera);
    // Draw, then Clear: the per-frame call.
    void Flush(Renderer& renderer, const Camera2D& camera);

private:
    DrawCommand& Add(ShapeKind kind, DrawKey key);
    void AddPoints(DrawCommand& command, std::span<const engine::Vec2> points);
    void DrawTextured(Renderer& renderer, const DrawCommand& command, const ScreenTransform& transform);
    StaticLayer::Ground Ground(const Renderer& renderer) const;
    // The clear colour or the background, under everything.
    void PaintGround(Renderer& renderer);

    struct Background {
        engine::Color top, bottom;
    };

    std::vector<DrawCommand> _commands;
    std::vector<engine::Vec2> _points;
    std::string _chars;
    std::vector<uint32_t> _sorted;
    engine::Color _clearColor = engine::Color::Black();
    std::optional<Background> _background;
    bool _antialias = true;
    Mesh _batch, _backdrop;
    std::vector<StaticLayer::Mark> _marks;  // where each command of the first batch ends in it
    ShapeBuilder _builder;
};

}  // namespace render
