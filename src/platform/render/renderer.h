#pragma once
// The drawing target: an SDL_Renderer for a window (accelerated when the system has it) or, for
// headless runs, SDL's software renderer on a surface of the requested size. Everything is drawn as
// triangle batches through SDL_RenderGeometry, so both paths share the same code.
//
// Frame: Clear (or a background), draw, optionally CaptureRgba (before Present), Present.

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/render/mesh.h"
#include "platform/render/rect.h"
#include "platform/render/rgba_image.h"
#include "platform/render/static_layer.h"
#include "platform/render/text_cache.h"
#include "platform/render/text_style.h"

namespace render {

class Font;

class Renderer {
public:
    // No window and no video driver needed. Null with a "RENDER:" error line on failure.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    // With SDL's "offscreen" or "dummy" video drivers this takes the software path, since their
    // accelerated path presents through a slow software OpenGL.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, bool vsync = true);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int Width() const;
    int Height() const;
    bool IsSoftware() const { return _software; }
    SDL_Renderer* Sdl() const { return _renderer; }
    TextCache& Texts() { return _texts; }
    // The still bottom of the frames drawn here (see static_layer.h).
    StaticLayer& Layer() { return _layer; }

    void Clear(engine::Color color);
    // A full-target opaque vertical gradient. It is painted once into a texture and then copied
    // without blending each frame: the software renderer interpolates colours slowly, copies fast.
    void FillVerticalGradient(engine::Color top, engine::Color bottom);
    void DrawMesh(const Mesh& mesh);
    // The triangles of `mesh` whose indices lie in [firstIndex, endIndex), in their runs' blend modes.
    void DrawMesh(const Mesh& mesh, int firstIndex, int endIndex);
    // A texture of the target's size over the whole target, replacing what was there.
    void CopyOpaque(SDL_Texture* texture);
    // Triangles handed to SDL since the renderer was made (copies of a texture count two).
    uint64_t SubmittedTriangles() const { return _triangles; }
    // `anchor` and `pixelSize` in pixels; the style's size is not used here.
    void DrawText(const Font& font, std::string_view text, engine::Vec2 anchor, float pixelSize,
                  const TextStyle& style);
    void DrawImage(SDL_Texture* texture, const Rect& destination, engine::Color tint);

    void Present();
    // The current frame as opaque RGBA; empty with a "RENDER:" error line if SDL cannot read it.
    RgbaImage CaptureRgba() const;
    // Part of the frame, in pixels from the top-left, clipped to the target; empty with a
    // "RENDER:" error line when nothing of it lies on the target.
    RgbaImage CaptureRgba(const SDL_Rect& area) const;

private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface, bool software);
    bool PaintBackground(SDL_Color top, SDL_Color bottom, int width, int height);

    struct BackgroundTexture {
        SDL_Texture* texture = nullptr;
        SDL_Color top{}, bottom{};
        int width = 0, height = 0;
    };

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;  // the off-screen target; null for a window
    bool _software = false;
    TextCache _texts;
    BackgroundTexture _background;
    StaticLayer _layer;
    uint64_t _triangles = 0;
};

}  // namespace render
