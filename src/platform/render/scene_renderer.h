#pragma once
// Draws one frame of a scene: the camera's background gradient, then every active ShapeRenderer,
// SkeletonAnimation, LineRenderer and ParticleSystem in the world through Camera::Main, the UI
// texts of each canvas in screen space, all sorted by sorting layer and order; on request a
// developer overlay with frame and physics step times and the physics shapes on top.

#include <string>
#include <vector>

#include "platform/engine/transform.h"
#include "platform/render/camera_2d.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/render/shape_painter.h"
#include "platform/render/skeleton_drawer.h"
#include "platform/render/video_image.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gui {
class Picture;
}

namespace render {

class Renderer;
class ShapeRenderer;

class SceneRenderer {
public:
    // Every text of the game is drawn in this font, a path under the assets folder.
    static constexpr const char* UiFontFile = "fonts/DejaVuSans-Bold.ttf";

    SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Records and draws the frame into the renderer's target; the caller presents or captures it.
    void Draw(engine::Scene& scene, Renderer& renderer);
    // Records the frame for a target of this size without drawing it (Draw does this first).
    void Record(engine::Scene& scene, int width, int height);

    void SetDebugOverlay(bool on) { _overlay = on; }
    bool DebugOverlay() const { return _overlay; }
    // Real milliseconds of the latest frame and of its physics steps, shown by the overlay.
    void SetFrameStats(float frameMs, float physicsMs);

    // The latest recorded frame and the view it was recorded for.
    const DrawList& Commands() const { return _list; }
    const Camera2D& View() const { return _view; }

private:
    // A UI canvas: reference units (y up, centred) mapped into pixels.
    struct Canvas {
        engine::Affine2 toScreen;
        float pixelsPerUnit = 1;
    };

    void Walk(const engine::Object& object, const Canvas* canvas, float alpha);
    void DrawShape(const ShapeRenderer& shape, const engine::Affine2& m, float outlineScale, DrawKey key, float alpha);
    void DrawOverlay(engine::Scene& scene);
    void DrawPicture(const gui::Picture& picture, const engine::Object& object, const Canvas& canvas, float alpha);
    const Font* UiFont();

    DrawList _list;
    VideoTextures _videos;
    Renderer* _target = nullptr;  // while Draw records: where video frames are uploaded
    ShapePainter _painter;
    SkeletonDrawer _skeletons;
    Camera2D _view;
    std::vector<engine::Vec2> _points;
    Font _font;
    bool _fontTried = false;
    bool _warnedNoCamera = false;
    bool _overlay = false;
    float _frameMs = 0, _physicsMs = 0;
    std::string _overlayText;
};

}  // namespace render
