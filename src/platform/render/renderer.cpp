/*
 * Owns an SDL renderer with everything tied to it, draws meshes, textures and text through it, and
 * reads frames back as opaque pictures. Two factories pick the target, a plain surface or a
 * window, and hand back null when SDL refuses. A frame clears or paints the background, draws, may
 * be captured, and ends with Present, which also closes the frame for the text cache. The gradient
 * background and the text images are kept between frames, so the draw calls mostly copy textures
 * that were painted earlier. Each draw adds its triangles to one running count.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/engine/log.h"
#include "platform/render/font.h"

namespace render {
namespace {
// At this limit a surface of 4-byte pixels takes 16384 * 16384 * 4 bytes, which is 1 GiB and still
// fits a signed 32-bit size.
constexpr int MaxTargetSize = 16384;

// Copies the message at once, because SDL keeps it in a buffer that a later failing call
// overwrites.
std::string SdlError() {
    return SDL_GetError();
}

// SDL reports no driver name until its video part is started, and that counts as not headless.
bool HeadlessVideoDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, bool software)
    : _renderer(renderer), _surface(surface), _software(software), _texts(renderer) {}

Renderer::~Renderer() {
    _texts.Clear();  // textures belong to the renderer and must go first
    _layer.Release();
    if (_background.texture) SDL_DestroyTexture(_background.texture);
    SDL_DestroyRenderer(_renderer);
    // The software renderer draws into this surface without owning it, so the surface goes after
    // the renderer.
    if (_surface) SDL_FreeSurface(_surface);
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0 || width > MaxTargetSize || height > MaxTargetSize) {
        engine::Log::Error("RENDER: off-screen size must be 1.." + std::to_string(MaxTargetSize) + " pixels, got " +
                           std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    // A headless run that also makes a window (an SDL_VIDEODRIVER=offscreen run) must not present
    // through software OpenGL: that costs about 15 ms a frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // No alpha channel: the frame is opaque, and blending into XRGB is the software renderer's fast path.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) {
        engine::Log::Error("RENDER: cannot create an off-screen surface: " + SdlError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        engine::Log::Error("RENDER: cannot create the software renderer: " + SdlError());
        // Freed only after the error text was taken, and by hand, since no Renderer owns the
        // surface yet.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, surface, true));
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, bool vsync) {
    if (!window) {
        engine::Log::Error("RENDER: no window to draw into");
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    if (HeadlessVideoDriver()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    }
    // Reached on headless drivers and also when the accelerated renderer could not be made, so a
    // machine without a usable GPU still gets a picture.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        engine::Log::Error("RENDER: cannot create a renderer for the window: " + SdlError());
        return nullptr;
    }
    // Zeroed first, so a failed query leaves no flags and a null name, which is logged as "?".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    engine::Log::Info(std::string("RENDER: drawing with the ") + (info.name ? info.name : "?") + " renderer");
    return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr, software));
}

// Asked from SDL on each call, so a resized window is noticed; stays 0 if SDL cannot tell.
int Renderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int Renderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void Renderer::Clear(engine::Color color) {
    SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
}

void Renderer::FillVerticalGradient(engine::Color top, engine::Color bottom) {
    int w = Width(), h = Height();
    SDL_Color t = ToSdlColor(top), b = ToSdlColor(bottom);
    // The texture has no alpha channel, so alpha is fixed here; otherwise two gradients differing
    // only in alpha would force a needless repaint.
    t.a = b.a = 255;
    const BackgroundTexture& bg = _background;
    bool current = bg.texture && bg.width == w && bg.height == h && std::memcmp(&bg.top, &t, sizeof t) == 0 &&
                   std::memcmp(&bg.bottom, &b, sizeof b) == 0;
    if (!current && !PaintBackground(t, b, w, h)) {
        // Without a texture the frame still gets a flat background in the top colour.
        Clear(top);
        return;
    }
    SDL_RenderCopy(_renderer, _background.texture, nullptr, nullptr);
    _triangles += 2;
}

bool Renderer::PaintBackground(SDL_Color top, SDL_Color bottom, int width, int height) {
    BackgroundTexture& bg = _background;
    if (!bg.texture || bg.width != width || bg.height != height) {
        if (bg.texture) SDL_DestroyTexture(bg.texture);
        // Forgets the destroyed texture before a new one is tried, so a failure below leaves null
        // rather than a dangling pointer. The zeroed colours have alpha 0, which never matches a
        // requested gradient, so a failed lock is tried again on the next call.
        bg = {};
        bg.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!bg.texture) return false;
        SDL_SetTextureBlendMode(bg.texture, SDL_BLENDMODE_NONE);
        bg.width = width;
        bg.height = height;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(bg.texture, nullptr, &pixels, &pitch) != 0) return false;
    for (int y = 0; y < height; ++y) {
        // Runs from 0 in the first row to 1 in the last: with 5 rows, row 2 gets 0.5, and red
        // going from 10 to 20 becomes 15. A single row would divide by zero, so it takes the top
        // colour.
        float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
        auto mix = [t](Uint8 a, Uint8 b) { return static_cast<Uint32>(std::lround(a + (b - a) * t)); };
        Uint32 rgb = mix(top.r, bottom.r) << 16 | mix(top.g, bottom.g) << 8 | mix(top.b, bottom.b);
        // Rows are pitch bytes apart, which may be more than width * 4.
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
        std::fill(row, row + width, rgb);
    }
    SDL_UnlockTexture(bg.texture);
    bg.top = top;
    bg.bottom = bottom;
    return true;
}

void Renderer::DrawMesh(const Mesh& mesh) {
    DrawMesh(mesh, 0, mesh.IndexCount());
}

// Cuts each run to the requested range: a run over [30, 90) asked for [60, 120) draws [60, 90),
// ten triangles. Both bounds must fall on triangle boundaries, or the indices would be grouped
// wrongly.
void Renderer::DrawMesh(const Mesh& mesh, int firstIndex, int endIndex) {
    for (const Mesh::Run& run : mesh.Runs()) {
        int from = std::max(run.firstIndex, firstIndex), to = std::min(run.firstIndex + run.indexCount, endIndex);
        if (to <= from) continue;
        SDL_SetRenderDrawBlendMode(_renderer, run.blend);
        SDL_RenderGeometry(_renderer, nullptr, mesh.Vertices(), mesh.VertexCount(), mesh.Indices() + from, to - from);
        _triangles += static_cast<uint64_t>((to - from) / 3);
    }
}

void Renderer::CopyOpaque(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, texture, nullptr, nullptr);
    _triangles += 2;
}

void Renderer::DrawText(const Font& font, std::string_view text, engine::Vec2 anchor, float pixelSize,
                        const TextStyle& style) {
    // Written as a negated comparison so that NaN is refused too; 0.5 is the smallest size that
    // rounds to a whole pixel.
    if (!(pixelSize >= 0.5f) || !std::isfinite(anchor.x + anchor.y)) return;
    const TextCache::Entry* entry = _texts.Get(font, text, static_cast<int>(std::lround(pixelSize)), style.hAlign);
    if (!entry || !entry->texture) return;
    float w = static_cast<float>(entry->width), h = static_cast<float>(entry->height);
    // For a text 100 wide anchored at x = 200, the left edge lands at 200, 150 or 100 for left,
    // centre or right.
    float x = anchor.x - (style.hAlign == HAlign::Center ? 0.5f * w : style.hAlign == HAlign::Right ? w : 0.0f);
    float y = anchor.y - (style.vAlign == VAlign::Middle ? 0.5f * h : style.vAlign == VAlign::Bottom ? h : 0.0f);
    // Whole-pixel positions at the texture's own size keep the glyphs from being resampled and
    // blurred.
    DrawImage(entry->texture, {std::round(x), std::round(y), w, h}, style.color);
}

void Renderer::DrawImage(SDL_Texture* texture, const Rect& destination, engine::Color tint) {
    if (!texture) return;
    SDL_Color c = ToSdlColor(tint);
    // The tint stays on the texture after the call, so it is set on every draw; a cached text may
    // be wanted in another colour next time.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_FRect dst{destination.x, destination.y, destination.width, destination.height};
    SDL_RenderCopyF(_renderer, texture, nullptr, &dst);
    _triangles += 2;
}

void Renderer::Present() {
    SDL_RenderPresent(_renderer);
    _texts.EndFrame();
}

RgbaImage Renderer::CaptureRgba() const {
    return CaptureRgba(SDL_Rect{0, 0, Width(), Height()});
}

RgbaImage Renderer::CaptureRgba(const SDL_Rect& area) const {
    RgbaImage image;
    const SDL_Rect target{0, 0, Width(), Height()};
    SDL_Rect clipped;
    // An area 50 wide starting at x = -10 yields a picture 40 wide, so callers must take the size
    // from the result, not from their request.
    if (!SDL_IntersectRect(&area, &target, &clipped)) {
        engine::Log::Error("RENDER: nothing to capture in " + std::to_string(area.w) + "x" + std::to_string(area.h) +
                           " at " + std::to_string(area.x) + "," + std::to_string(area.y));
        return image;
    }
    image.pixels.resize(static_cast<size_t>(clipped.w) * static_cast<size_t>(clipped.h) * 4);
    if (SDL_RenderReadPixels(_renderer, &clipped, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), clipped.w * 4) != 0) {
        engine::Log::Error("RENDER: cannot read the frame back: " + SdlError());
        image.pixels.clear();
        return image;
    }
    // What the screen shows is opaque whatever the target kept in its alpha channel.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    // Set only once the pixels are in, so an image returned from a failure above counts as empty.
    image.width = clipped.w;
    image.height = clipped.h;
    return image;
}

}  // namespace render
