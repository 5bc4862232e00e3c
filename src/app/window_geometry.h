#pragma once
// Where the window opens and how large: the first window fits the display's usable area (the
// screen less its panels) with its frame, keeping the game's portrait shape, and later launches
// open as the player left it (size, place, fullscreen), as long as that place is still on a
// display.

#include <optional>
#include <vector>

struct SDL_Window;

namespace app {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

// The frame the window manager draws around the window, in pixels (0 when there is none).
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowPlacement {
    WindowRect rect;  // the window's inside, without its frame
    bool fullscreen = false;
};

// A window of w x h (its inside), scaled down when needed (never up) so that it and its frame fit
// the usable area, the ratio kept; centred there.
WindowRect FitToArea(int w, int h, WindowRect usable, WindowFrame frame);

// The placement left by an earlier launch, when its title bar still lies on one of the usable
// areas: its size capped to that area (ratio kept) and moved fully inside it. Nothing otherwise
// (a display unplugged, a resolution lowered past it).
std::optional<WindowRect> RestoreOnAreas(WindowRect stored, const std::vector<WindowRect>& usableAreas,
                                         WindowFrame frame);

// Where a window of w x h goes: as the player left it (`stored`) when that is still on a display,
// else fitted to the first display's usable area. `frame` is the window manager's, once known.
WindowPlacement PlaceWindow(int w, int h, const std::optional<WindowPlacement>& stored, WindowFrame frame);
// The frame the window manager put around a window just shown, once it has said (a moment after);
// none when it says nothing within half a second, as with no window manager at all.
WindowFrame AwaitWindowFrame(SDL_Window* window);

// The placement kept in the preferences store; nothing before the first windowed run.
std::optional<WindowPlacement> LoadWindowPlacement();
void SaveWindowPlacement(const WindowPlacement& placement);

}  // namespace app
