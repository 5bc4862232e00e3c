#include "app/window_geometry.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/store/store_error.h"
#include "save/prefs.h"

namespace app {
namespace {

// A window smaller than this cannot be played; the window's own minimum is the same.
constexpr int MinWidth = 180, MinHeight = 320;
// How much of the title bar must lie on a display for the player to reach and drag it.
constexpr int GrabWidth = 120, GrabHeight = 24;
// How long a new window waits for its window manager to say how large the frame is.
constexpr Uint32 FrameWaitMs = 500;

bool Overlap(const WindowRect& a, const WindowRect& b, int w, int h) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 - x0 >= w && y1 - y0 >= h;
}

// Scales w x h down so it fits within maxW x maxH, the ratio kept.
void Shrink(int& w, int& h, int maxW, int maxH) {
    const double scale = std::min({1.0, static_cast<double>(maxW) / w, static_cast<double>(maxH) / h});
    if (scale >= 1.0) return;
    w = std::max(MinWidth, static_cast<int>(std::floor(w * scale)));
    h = std::max(MinHeight, static_cast<int>(std::floor(h * scale)));
}

}  // namespace

WindowRect FitToArea(int w, int h, WindowRect usable, WindowFrame frame) {
    const int roomW = usable.w - frame.left - frame.right, roomH = usable.h - frame.top - frame.bottom;
    Shrink(w, h, roomW, roomH);
    WindowRect r;
    r.w = w;
    r.h = h;
    r.x = usable.x + frame.left + std::max(0, (roomW - w) / 2);
    r.y = usable.y + frame.top + std::max(0, (roomH - h) / 2);
    return r;
}

std::optional<WindowRect> RestoreOnAreas(WindowRect stored, const std::vector<WindowRect>& usableAreas,
                                         WindowFrame frame) {
    if (stored.w < MinWidth || stored.h < MinHeight) return std::nullopt;
    // The title bar: the frame's top strip, or the window's own top edge when it has no frame.
    const WindowRect titleBar{stored.x - frame.left, stored.y - frame.top, stored.w + frame.left + frame.right,
                              std::max(frame.top, GrabHeight)};
    for (const WindowRect& area : usableAreas) {
        if (!Overlap(titleBar, area, std::min(GrabWidth, titleBar.w), std::min(GrabHeight, titleBar.h))) continue;
        WindowRect r = stored;
        Shrink(r.w, r.h, area.w - frame.left - frame.right, area.h - frame.top - frame.bottom);
        // Fully inside the area, frame included.
        r.x = std::clamp(r.x, area.x + frame.left, std::max(area.x + frame.left, area.x + area.w - frame.right - r.w));
        r.y = std::clamp(r.y, area.y + frame.top, std::max(area.y + frame.top, area.y + area.h - frame.bottom - r.h));
        return r;
    }
    return std::nullopt;
}

WindowPlacement PlaceWindow(int w, int h, const std::optional<WindowPlacement>& stored, WindowFrame frame) {
    std::vector<WindowRect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    WindowPlacement place;
    if (stored)
        if (std::optional<WindowRect> r = RestoreOnAreas(stored->rect, areas, frame)) {
            place.rect = *r;
            place.fullscreen = stored->fullscreen;
            return place;
        }
    const WindowRect area = areas.empty() ? WindowRect{0, 0, w, h} : areas.front();
    place.rect = FitToArea(w, h, area, frame);
    return place;
}

WindowFrame AwaitWindowFrame(SDL_Window* window) {
    WindowFrame frame;
    const Uint32 start = SDL_GetTicks();
    do {
        SDL_PumpEvents();  // the window manager's answer arrives as an event of the display
        if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
            (frame.top | frame.left | frame.bottom | frame.right) != 0)
            return frame;
        SDL_Delay(10);
    } while (SDL_GetTicks() - start < FrameWaitMs);
    return {};
}

std::optional<WindowPlacement> LoadWindowPlacement() {
    const store::PrefsStore& prefs = game::Prefs::Get();
    if (!prefs.HasKey("WindowWidth") || !prefs.HasKey("WindowHeight")) return std::nullopt;
    WindowPlacement p;
    p.rect = {prefs.GetInt("WindowX", 0), prefs.GetInt("WindowY", 0), prefs.GetInt("WindowWidth", 0),
              prefs.GetInt("WindowHeight", 0)};
    p.fullscreen = prefs.GetInt("WindowFullscreen", 0) != 0;
    return p;
}

void SaveWindowPlacement(const WindowPlacement& placement) {
    store::PrefsStore& prefs = game::Prefs::Get();
    try {
        prefs.SetInt("WindowX", placement.rect.x);
        prefs.SetInt("WindowY", placement.rect.y);
        prefs.SetInt("WindowWidth", placement.rect.w);
        prefs.SetInt("WindowHeight", placement.rect.h);
        prefs.SetInt("WindowFullscreen", placement.fullscreen ? 1 : 0);
    } catch (const store::StoreError&) {
        // The store has logged why; the next launch opens as a first one would.
    }
}

}  // namespace app
