/*
 * Turns a scene into a sorted-by-key list of drawing commands and plays that list onto a renderer.
 * Record sets up the view and background from the main camera, then walks the object tree, handing
 * the current canvas and fade down from parent to child. Objects outside a canvas are recorded in
 * world units, those under one in pixels from the top-left of the target. Draw lends the renderer
 * to Record, since video textures need it, and then replays the list through the same view. The
 * optional overlay of physics shapes and timings is recorded after the walk.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "platform/anim/skeleton_animation.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw_adapter.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/picture.h"
#include "platform/ui/text.h"

namespace render {
namespace {
constexpr float DefaultOrthographicSize = 5.0f;
// The dark edge under lines and texts that keeps them readable over light and dark backgrounds.
constexpr engine::Color UnderStroke = engine::Color::Hex(0x1b1b24);
// Multiplied by the alpha of the line or text itself, so the dark edge fades together with what it
// surrounds.
constexpr float UnderStrokeAlpha = 0.6f;
constexpr float MinUnderStroke = 0.02f;  // world units on each side of a line
// The size on targets up to 960 pixels high; taller ones scale it up.
constexpr float OverlayTextPixels = 15.0f;

// Only the sign counts: negative is left, zero is centred, positive is right.
HAlign AlignOf(int alignment) {
    return alignment < 0 ? HAlign::Left : alignment > 0 ? HAlign::Right : HAlign::Center;
}
}  // namespace

// The painter writes into the same list that the walk fills directly, so both kinds of commands
// are ordered together.
SceneRenderer::SceneRenderer() : _painter(_list) {}

// Kept until the next overlay is recorded; nothing else here reads these times.
void SceneRenderer::SetFrameStats(float frameMs, float physicsMs) {
    _frameMs = frameMs;
    _physicsMs = physicsMs;
}

void SceneRenderer::Draw(engine::Scene& scene, Renderer& renderer) {
    _target = &renderer;
    Record(scene, renderer.Width(), renderer.Height());
    // The pointer is valid only while recording. When Record runs on its own it is null, and
    // videos are left out.
    _target = nullptr;
    _list.Draw(renderer, _view);
    // Comes after the replay, because recorded images hold texture pointers that must stay valid
    // until they have been drawn.
    _videos.Sweep();
}

// Starts from an empty list each time, so nothing carries over from the previous frame. It needs
// only a size, not a renderer.
void SceneRenderer::Record(engine::Scene& scene, int width, int height) {
    _list.Clear();
    const Camera* camera = Camera::Main(scene);
    if (camera) {
        _view = Camera2D(camera->GetTransform().Position().XY(), camera->orthographicSize, width, height);
        _list.SetBackground(camera->backgroundTop.WithAlpha(1), camera->backgroundBottom.WithAlpha(1));
    } else {
        if (!_warnedNoCamera) engine::Log::Warning("RENDER: the scene has no camera; drawing around the origin");
        // Limits the warning to one for the life of this object instead of one per frame.
        _warnedNoCamera = true;
        _view = Camera2D({0, 0}, DefaultOrthographicSize, width, height);
        _list.SetBackground(Camera::DefaultBackgroundTop, Camera::DefaultBackgroundBottom);
    }
    for (engine::Object* root : scene.Roots()) Walk(*root, nullptr, 1.0f);
    if (_overlay) DrawOverlay(scene);
}

// Visits an object, then its children, depth first; an inactive object hides its whole subtree.
// Fades multiply on the way down, so a group at 0.5 inside another at 0.5 leaves 0.25.
void SceneRenderer::Walk(const engine::Object& object, const Canvas* canvas, float alpha) {
    if (!object.ActiveSelf()) return;
    const auto& components = object.Components();
    // A canvas group fades its whole subtree; a subtree faded out is not drawn at all.
    if (const auto* group = object.GetComponent<gui::CanvasGroup>(); group && group->Enabled())
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (alpha <= 0) return;
    // Lives in this call's stack frame, which is enough because the children that get a pointer to
    // it are walked before the call returns.
    Canvas local;
    // Only the outermost enabled scaler makes a canvas; one nested below it is ignored, and its
    // objects keep the outer scale.
    if (!canvas)
        for (const auto& c : components) {
            const engine::Component& component = *c;
            if (typeid(component) == typeid(gui::CanvasScaler) && c->Enabled()) {
                const auto* scaler = static_cast<const gui::CanvasScaler*>(c.get());
                // Reference units are centred on the canvas object with y up; pixels start top-left, y down.
                float w = static_cast<float>(_view.TargetWidth()), h = static_cast<float>(_view.TargetHeight());
                float s = scaler->ScaleFactor(w, h);
                engine::Affine2 toPixels;
                toPixels.a = s;
                toPixels.d = -s;
                toPixels.tx = 0.5f * w;
                toPixels.ty = 0.5f * h;
                // The inverse matrix makes positions relative to the canvas object, so moving that
                // object does not shift its contents on screen. On an 800x600 target with s = 2,
                // the canvas point (10, 20) lands at x = 400 + 20 = 420 and y = 300 - 40 = 260.
                local = {toPixels * object.GetTransform().WorldMatrix().Inverse(), s};
                canvas = &local;
                break;
            }
        }

    for (const auto& owned : components) {
        const engine::Component* c = owned.get();
        if (!c->Enabled() || c->DestroyRequested()) continue;
        // Exact types: one cheap test per kind, since every component of the scene passes here.
        const std::type_info& type = typeid(*c);
        if (type == typeid(ShapeRenderer)) {
            const auto& shape = static_cast<const ShapeRenderer&>(*c);
            const engine::Affine2 world = object.GetTransform().WorldMatrix();
            // Under a canvas the shape goes to the UI layer whatever its own sorting layer says,
            // and its outline width is converted to pixels; elsewhere it stays in world units.
            if (canvas)
                DrawShape(shape, canvas->toScreen * world, canvas->pixelsPerUnit,
                          DrawKey::Screen(SortingLayers::UI, shape.order), alpha);
            else
                DrawShape(shape, world, 1.0f, DrawKey::World(SortingLayers::IndexOf(shape.sortingLayer), shape.order),
                          alpha);
        } else if (type == typeid(anim::SkeletonAnimation)) {
            const auto& figure = static_cast<const anim::SkeletonAnimation&>(*c);
            if (const anim::Skeleton* skeleton = figure.GetSkeleton())
                _skeletons.Draw(*skeleton, object.GetTransform().WorldMatrix(), _painter,
                                DrawKey::World(SortingLayers::IndexOf(figure.sortingLayer), figure.order));
        } else if (type == typeid(LineRenderer)) {
            const auto& line = static_cast<const LineRenderer&>(*c);
            // A line needs two points, and the negated test also drops a NaN width.
            if (line.positions.size() < 2 || !(line.width > 0)) continue;
            _points.clear();
            for (const engine::Vec3& p : line.positions) _points.push_back(p.XY());
            const DrawKey key = DrawKey::World(SortingLayers::IndexOf(line.sortingLayer), line.sortingOrder);
            // The edge grows with the line but has a floor: a width of 0.1 gets 0.035 a side, 0.17
            // in all, while a width of 0.04 gets the minimum 0.02 a side, 0.08 in all.
            const float edge = std::max(MinUnderStroke, 0.35f * line.width);
            const engine::Color under = UnderStroke.WithAlpha(UnderStrokeAlpha * line.color.a);
            // Both strokes share one key, so the wider dark one is recorded first to end up
            // beneath the coloured one.
            _list.Polyline(_points, LineStyle::Solid(line.width + 2 * edge, under), key);
            _list.Polyline(_points, LineStyle::Solid(line.width, line.color), key);
        } else if (type == typeid(ParticleSystem)) {
            const auto& system = static_cast<const ParticleSystem&>(*c);
            const DrawKey key = DrawKey::World(SortingLayers::IndexOf(system.sortingLayer), system.sortingOrder);
            // The size is a diameter, hence the half. Positions are used without the object's
            // matrix, so they must already be in world units.
            for (const ParticleSystem::Particle& p : system.Particles())
                if (p.size > 0 && p.color.a > 0) _list.Circle(p.position, 0.5f * p.size, ShapeStyle(p.color), key);
        } else if (type == typeid(gui::Picture) && canvas) {
            DrawPicture(static_cast<const gui::Picture&>(*c), object, *canvas, alpha);
        } else if (type == typeid(VideoImage) && canvas && _target) {
            const auto& video = static_cast<const VideoImage&>(*c);
            SDL_Texture* texture = _videos.For(video, *_target);
            if (!texture || video.color.a <= 0) continue;
            // Upright on screen: the corners give the place and size, any turn is ignored.
            const engine::Affine2 m = canvas->toScreen * object.GetTransform().WorldMatrix();
            const engine::Vec2 a = m.Apply({-0.5f * video.size.x, 0.5f * video.size.y});
            const engine::Vec2 b = m.Apply({0.5f * video.size.x, -0.5f * video.size.y});
            // Canvas y points up and pixel y down, and an object may be mirrored, so the corners
            // can come in either order; the minimum and the absolute differences give a valid
            // rectangle regardless.
            const Rect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
            if (rect.width >= 1 && rect.height >= 1)
                _list.Image(texture, rect, video.color, DrawKey::Screen(SortingLayers::UI, video.order));
        } else if (type == typeid(gui::Text) && canvas) {
            const auto& text = static_cast<const gui::Text&>(*c);
            // The font is asked for only when there is text to show, so a scene without any does
            // not load it here.
            const Font* font = text.text.empty() ? nullptr : UiFont();
            if (!font) continue;
            const engine::Affine2 world = object.GetTransform().WorldMatrix();
            const engine::Vec2 at = canvas->toScreen.Apply({world.tx, world.ty});
            // Texts grow and shrink with their object, like the button they label.
            const float scale = std::sqrt(world.c * world.c + world.d * world.d);
            if (scale < 0.01f) continue;
            TextStyle style;
            // A font size of 20 at 1.5 pixels per unit on an object scaled by 2 becomes 60 pixels.
            style.size = static_cast<float>(text.fontSize) * canvas->pixelsPerUnit * scale;
            style.hAlign = AlignOf(text.alignment);
            style.vAlign = VAlign::Middle;
            style.color = UnderStroke.WithAlpha(UnderStrokeAlpha * text.color.a * alpha);
            const DrawKey key = DrawKey::Screen(SortingLayers::UI, text.order);
            // The dark copy goes in first and sits slightly lower, as y grows downwards: 4.2
            // pixels for a 60-pixel text.
            _list.Text(*font, text.text, at + engine::Vec2{0, 0.07f * style.size}, style, key);
            style.color = text.color.WithAlpha(text.color.a * alpha);
            _list.Text(*font, text.text, at, style, key);
        }
    }
    // Children inherit the canvas found here or above, and the fade including this object's own
    // group.
    for (size_t i = 0; i < object.ChildCount(); ++i) Walk(*object.Child(i), canvas, alpha);
}

// The matrix takes the shape's local units to the world or to pixels. The outline width does not
// pass through it, so the caller gives its scale separately: 1 in the world, pixels per unit on a
// canvas.
void SceneRenderer::DrawShape(const ShapeRenderer& shape, const engine::Affine2& m, float outlineScale, DrawKey key,
                              float alpha) {
    auto faded = [alpha](engine::Color c) { return c.WithAlpha(c.a * alpha); };
    // A second colour makes the fill a vertical gradient; both ends are faded alike.
    ShapeStyle style(shape.fillBottom ? Fill::Vertical(faded(shape.fill), faded(*shape.fillBottom))
                                      : Fill::Solid(faded(shape.fill)));
    if (shape.outlineWidth > 0) style = style.WithOutline(faded(shape.outline), shape.outlineWidth * outlineScale);
    switch (shape.GetKind()) {
        case ShapeRenderer::Kind::Box:
            _painter.Box(m, shape.offset, shape.size, 0, 0, style, key);
            break;
        case ShapeRenderer::Kind::RoundedRect:
            _painter.Box(m, shape.offset, shape.size, shape.radius, 0, style, key);
            break;
        case ShapeRenderer::Kind::Circle:
            _painter.Circle(m, shape.offset, shape.radius, style, key);
            break;
        case ShapeRenderer::Kind::Capsule: {
            // The round ends sit on the shorter side; the straight part runs along the longer one.
            const float r = 0.5f * std::min(shape.size.x, shape.size.y);
            // A size of 1 by 3 gives r = 0.5 and end centres 1 above and below the middle, so the
            // total height is again 3. A square leaves both centres on the same point, which makes
            // a circle.
            const engine::Vec2 half = shape.size.y > shape.size.x ? engine::Vec2{0, 0.5f * shape.size.y - r}
                                                                  : engine::Vec2{0.5f * shape.size.x - r, 0};
            _painter.Capsule(m, shape.offset - half, shape.offset + half, r, style, key);
            break;
        }
        case ShapeRenderer::Kind::Polygon:
            if (shape.offset == engine::Vec2{}) {
                _painter.Polygon(m, shape.points, style, key);
            } else {
                // The offset is applied before the object's matrix, so it turns and scales along
                // with the points.
                engine::Affine2 shifted = m * engine::Affine2::Trs(shape.offset, 0, {1, 1});
                _painter.Polygon(shifted, shape.points, style, key);
            }
            break;
        case ShapeRenderer::Kind::Unknown:
            break;
    }
}

// Draws each picture pixel as its own rectangle, so the cost grows with the pixel count: 64 by 64
// means 4096 commands. Only the object's position is used, not its turn or scale.
void SceneRenderer::DrawPicture(const gui::Picture& picture, const engine::Object& object, const Canvas& canvas,
                                float alpha) {
    // The buffer must hold three bytes for each pixel, or the loop would read past its end; extra
    // bytes are ignored.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() < static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3)
        return;
    const engine::Vec2 centre = canvas.toScreen.Apply(object.GetTransform().Position().XY());
    const float w = picture.size.x * canvas.pixelsPerUnit, h = picture.size.y * canvas.pixelsPerUnit;
    // Size of one cell on screen: a picture 32 pixels wide shown 64 units wide at 1.5 pixels per
    // unit covers 96 pixels, so each cell is 3 wide.
    const float cw = w / static_cast<float>(picture.width), ch = h / static_cast<float>(picture.height);
    const DrawKey key = DrawKey::Screen(SortingLayers::UI, picture.order);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p =
                &picture
                     .rgb[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 3];
            // The source has no alpha of its own, so the inherited fade is the only transparency.
            const engine::Color col{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, alpha};
            // A hair wider than the cell, so no seam shows between neighbours.
            _list.Rectangle({centre.x - 0.5f * w + static_cast<float>(x) * cw,
                             centre.y - 0.5f * h + static_cast<float>(y) * ch, cw + 0.5f, ch + 0.5f},
                            ShapeStyle(col), key);
        }
}

// Loads the font on first use and remembers the attempt even when it fails, so a missing file is
// not tried again every frame. Callers must expect null.
const Font* SceneRenderer::UiFont() {
    if (!_fontTried) {
        _fontTried = true;
        _font = Font::Load((engine::Resources::Root() / UiFontFile).string());
    }
    return _font.IsValid() ? &_font : nullptr;
}

void SceneRenderer::DrawOverlay(engine::Scene& scene) {
    // Done before the font check, so the physics shapes appear even when no font could be loaded.
    if (physics::PhysicsWorld* world = physics::PhysicsWorld::Of(scene)) {
        DebugDrawAdapter adapter(_list, _view.PixelsPerUnit(), DrawKey::World(SortingLayers::DebugShapes));
        world->DrawDebug(adapter);
    }
    const Font* font = UiFont();
    if (!font) return;
    char line[96];
    std::snprintf(line, sizeof line, "frame %.2f ms   physics %.3f ms", static_cast<double>(_frameMs),
                  static_cast<double>(_physicsMs));
    // Held in a member because the list is played back after this function has returned, when the
    // local buffer is gone.
    _overlayText = line;
    // Readable on a phone-sized window and on a large one alike.
    const float px = std::max(OverlayTextPixels, OverlayTextPixels * static_cast<float>(_view.TargetHeight()) / 960.0f);
    const engine::Vec2 size = font->Measure(_overlayText, static_cast<int>(px));
    const DrawKey key = DrawKey::Screen(SortingLayers::DebugText);
    // The margins match the text position below: at 15 pixels the box is 15 wider and 9 taller
    // than the text, which starts at (7.5, 4.5) and so sits in the middle. The box is recorded
    // first because both use the same key.
    _list.Rectangle({0, 0, size.x + px, size.y + 0.6f * px}, ShapeStyle(engine::Color::Black().WithAlpha(0.55f)), key);
    TextStyle style;
    style.size = px;
    style.color = engine::Color::Hex(0xf4f1de);
    _list.Text(*font, _overlayText, {0.5f * px, 0.3f * px}, style, key);
}

}  // namespace render
