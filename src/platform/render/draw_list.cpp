/*
 * Records draw calls as commands and later turns them into batches for the renderer. The shape
 * calls only append a command and copy points and text bytes into shared pools, so a caller may
 * drop its own buffers at once, while fonts and textures are kept by address. Drawing sorts
 * command indices, tessellates shapes into one mesh, and hands that mesh over before each text or
 * image and once more at the end. Commands stay until they are cleared, so one recording can be
 * drawn again.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <initializer_list>

#include "platform/render/renderer.h"

namespace render {
namespace {
// Copies without a bounds check, so at most five values may be passed. Slots not given keep the
// zero of a fresh command.
void SetParams(DrawCommand& c, std::initializer_list<float> values) {
    std::copy(values.begin(), values.end(), c.f);
}
}  // namespace

// The reference points into _commands and the next Add may move that storage, so fill the command
// before adding another.
DrawCommand& DrawList::Add(ShapeKind kind, DrawKey key) {
    DrawCommand& c = _commands.emplace_back();
    c.kind = kind;
    c.key = key;
    return c;
}

// Keeps a start index and a count, not a pointer, since the pool may reallocate as it grows. With
// 4 points already pooled, a triangle gets first 4 and count 3.
void DrawList::AddPoints(DrawCommand& c, std::span<const engine::Vec2> points) {
    c.first = static_cast<uint32_t>(_points.size());
    c.count = static_cast<uint32_t>(points.size());
    _points.insert(_points.end(), points.begin(), points.end());
}

void DrawList::Polygon(std::span<const engine::Vec2> points, const ShapeStyle& style, DrawKey key) {
    DrawCommand& c = Add(ShapeKind::Polygon, key);
    c.style = style;
    AddPoints(c, points);
}

void DrawList::Rectangle(const Rect& rect, const ShapeStyle& style, DrawKey key) {
    DrawCommand& c = Add(ShapeKind::Rectangle, key);
    c.style = style;
    SetParams(c, {rect.x, rect.y, rect.width, rect.height});
}

void DrawList::RoundedRect(const Rect& rect, float radius, const ShapeStyle& style, DrawKey key) {
    DrawCommand& c = Add(ShapeKind::RoundedRect, key);
    c.style = style;
    SetParams(c, {rect.x, rect.y, rect.width, rect.height, radius});
}

void DrawList::Circle(engine::Vec2 center, float radius, const ShapeStyle& style, DrawKey key) {
    Ellipse(center, radius, radius, style, key);
}

void DrawList::Ellipse(engine::Vec2 center, float radiusX, float radiusY, const ShapeStyle& style, DrawKey key) {
    DrawCommand& c = Add(ShapeKind::Ellipse, key);
    c.style = style;
    SetParams(c, {center.x, center.y, radiusX, radiusY});
}

void DrawList::Pie(engine::Vec2 center, float radius, float startDeg, float endDeg, const ShapeStyle& style,
                   DrawKey key) {
    DrawCommand& c = Add(ShapeKind::Pie, key);
    c.style = style;
    SetParams(c, {center.x, center.y, radius, startDeg, endDeg});
}

void DrawList::Capsule(engine::Vec2 a, engine::Vec2 b, float radius, const ShapeStyle& style, DrawKey key) {
    DrawCommand& c = Add(ShapeKind::Capsule, key);
    c.style = style;
    SetParams(c, {a.x, a.y, b.x, b.y, radius});
}

void DrawList::Polyline(std::span<const engine::Vec2> points, const LineStyle& style, DrawKey key) {
    DrawCommand& c = Add(ShapeKind::Polyline, key);
    c.line = style;
    AddPoints(c, points);
}

void DrawList::Line(engine::Vec2 a, engine::Vec2 b, const LineStyle& style, DrawKey key) {
    const engine::Vec2 points[2] = {a, b};
    Polyline(points, style, key);
}

void DrawList::Arc(engine::Vec2 center, float radius, float startDeg, float endDeg, const LineStyle& style,
                   DrawKey key) {
    DrawCommand& c = Add(ShapeKind::Arc, key);
    c.line = style;
    // Only the command's copy changes: an arc stays an open stroke even if the caller's style asks
    // for a closed one.
    c.line.closed = false;
    SetParams(c, {center.x, center.y, radius, startDeg, endDeg});
}

void DrawList::Text(const Font& font, std::string_view text, engine::Vec2 anchor, const TextStyle& style, DrawKey key) {
    // Dropped here because even an empty text command would split the shape batch in Draw.
    if (text.empty()) return;
    DrawCommand& c = Add(ShapeKind::Text, key);
    c.font = &font;
    c.text = style;
    SetParams(c, {anchor.x, anchor.y});
    c.first = static_cast<uint32_t>(_chars.size());
    c.count = static_cast<uint32_t>(text.size());
    _chars.append(text);
}

void DrawList::Image(SDL_Texture* texture, const Rect& destination, engine::Color tint, DrawKey key) {
    if (!texture) return;
    DrawCommand& c = Add(ShapeKind::Image, key);
    c.texture = texture;
    // The tint travels in the fill, and DrawTextured reads it back from there.
    c.style.fill = Fill::Solid(tint);
    SetParams(c, {destination.x, destination.y, destination.width, destination.height});
}

// Commands hold ranges into both pools, so all three must be emptied together. The clear colour,
// the background and the antialiasing switch carry over to the next frame.
void DrawList::Clear() {
    _commands.clear();
    _points.clear();
    _chars.clear();
}

void DrawList::Draw(Renderer& renderer, const Camera2D& camera) {
    // Indices are sorted instead of the commands, which keep their recorded order. Keys (1,0),
    // (0,5), (0,5) give the order 1, 2, 0: the equal pair stays as added.
    _sorted.resize(_commands.size());
    for (uint32_t i = 0; i < _sorted.size(); ++i) _sorted[i] = i;
    std::stable_sort(_sorted.begin(), _sorted.end(), [this](uint32_t a, uint32_t b) {
        const DrawKey& ka = _commands[a].key;
        const DrawKey& kb = _commands[b].key;
        return ka.layer != kb.layer ? ka.layer < kb.layer : ka.order < kb.order;
    });

    const ScreenTransform world = camera.WorldToScreenTransform(), screen{};
    const Rect view{0, 0, static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())};
    // The first batch, everything under the first text or image, goes through the renderer's still
    // layer, which holds what has not changed since the frames before.
    _batch.Clear();
    _marks.clear();
    bool first = true;
    // The first flush has to run even with an empty batch, because it is the one that hands over
    // the painting of the ground.
    auto flush = [&] {
        if (first)
            renderer.Layer().Draw(renderer, _batch, _marks, Ground(renderer), [&] { PaintGround(renderer); });
        else
            renderer.DrawMesh(_batch);
        first = false;
        _batch.Clear();
    };
    for (uint32_t index : _sorted) {
        const DrawCommand& c = _commands[index];
        const ScreenTransform& xf = c.key.space == Space::World ? world : screen;
        if (c.kind == ShapeKind::Text || c.kind == ShapeKind::Image) {
            // Shapes sorted below this command must reach the target before it. The order shape,
            // text, text, shape flushes three times, the second time with an empty batch.
            flush();
            DrawTextured(renderer, c, xf);
            continue;
        }
        std::span<const engine::Vec2> points;
        if (c.kind == ShapeKind::Polygon || c.kind == ShapeKind::Polyline) points = {_points.data() + c.first, c.count};
        _builder.Build(c, points, xf, view, _antialias, _batch);
        // Marks are running totals, not sizes per command: if the first command builds 4 vertices
        // and 6 indices and the second adds 3 and 3, the marks are {4, 6} and {7, 9}.
        if (first) _marks.push_back({_batch.VertexCount(), _batch.IndexCount()});
    }
    // Draws the shapes after the last text or image; with no commands at all, it still gets the
    // ground painted.
    flush();
}

// Colours are packed as the bytes SDL receives, so two float colours that round to the same bytes
// give the same ground. Opaque red becomes 0xFF0000FF.
StaticLayer::Ground DrawList::Ground(const Renderer& renderer) const {
    auto packed = [](const engine::Color& c) {
        SDL_Color s = ToSdlColor(c);
        return static_cast<uint32_t>(s.r) << 24 | static_cast<uint32_t>(s.g) << 16 | static_cast<uint32_t>(s.b) << 8 |
               s.a;
    };
    StaticLayer::Ground g;
    g.width = renderer.Width();
    g.height = renderer.Height();
    g.clear = packed(_clearColor);
    g.antialias = _antialias;
    if (_background) {
        g.gradient = true;
        g.top = packed(_background->top);
        g.bottom = packed(_background->bottom);
    }
    return g;
}

void DrawList::PaintGround(Renderer& renderer) {
    // Two opaque ends leave nothing of the clear colour visible, so clearing first would be wasted
    // work.
    if (_background && _background->top.a >= 1 && _background->bottom.a >= 1) {
        renderer.FillVerticalGradient(_background->top, _background->bottom);
        return;
    }
    renderer.Clear(_clearColor);
    if (!_background) return;
    // A see-through backdrop still lies over the clear colour, so it blends.
    Mesh& m = _backdrop;
    m.Clear();
    float w = static_cast<float>(renderer.Width()), h = static_cast<float>(renderer.Height());
    SDL_Color t = ToSdlColor(_background->top), b = ToSdlColor(_background->bottom);
    int v0 = m.AddVertex({0, 0}, t), v1 = m.AddVertex({w, 0}, t), v2 = m.AddVertex({w, h}, b),
        v3 = m.AddVertex({0, h}, b);
    m.AddTriangle(v0, v1, v2);
    m.AddTriangle(v0, v2, v3);
    renderer.DrawMesh(m);
}

void DrawList::DrawTextured(Renderer& renderer, const DrawCommand& c, const ScreenTransform& xf) {
    if (c.kind == ShapeKind::Text) {
        // A view into the pool, so nothing may be added to the list while this draw runs.
        std::string_view text(_chars.data() + c.first, c.count);
        renderer.DrawText(*c.font, text, xf.Apply({c.f[0], c.f[1]}), c.text.size * xf.LengthScale(), c.text);
        return;
    }
    // Both corners are transformed because y runs up in the world and down on screen, which swaps
    // the top and bottom edges.
    Rect dst = Rect::FromCorners(xf.Apply({c.f[0], c.f[1]}), xf.Apply({c.f[0] + c.f[2], c.f[1] + c.f[3]}));
    renderer.DrawImage(c.texture, dst, c.style.fill.from);
}

void DrawList::Flush(Renderer& renderer, const Camera2D& camera) {
    Draw(renderer, camera);
    Clear();
}

}  // namespace render
