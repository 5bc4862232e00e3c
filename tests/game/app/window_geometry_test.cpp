// The window's first size and its remembered place: a common laptop screen gets a window whose
// title bar and top buttons are on it, and a place on a display that is gone is not reused.

#include "app/window_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/store/prefs_store.h"
#include "save/prefs.h"

namespace app::test {
namespace {

// Each expected rectangle is the client area without the frame, so the frame comes off the usable
// area before the 540x960 ratio is fitted. With the 30 and 2 pixel borders, 768 leaves a height of
// 736, the width is 736 * 540 / 960 = 414, and x is (1366 - 414) / 2 = 476. Halves round down:
// below the panel, 711 high gives 399 wide at x 483.
TEST(WindowGeometryTest, TheFirstWindowFitsTheUsableAreaInPortrait) {
    struct Case {
        const char* what;
        int w, h;
        WindowRect usable;
        WindowFrame frame;
        WindowRect expected;
    };
    const Case cases[] = {
        {"1366x768 laptop", 540, 960, {0, 0, 1366, 768}, {}, {467, 0, 432, 768}},
        {"with a title bar", 540, 960, {0, 0, 1366, 768}, {30, 2, 2, 2}, {476, 30, 414, 736}},
        {"below a top panel", 540, 960, {0, 27, 1366, 741}, {30, 0, 0, 0}, {483, 57, 399, 711}},
        {"a screen it fits: centred, never enlarged", 540, 960, {0, 0, 1920, 1080}, {}, {690, 60, 540, 960}},
        {"a second display's area", 540, 960, {1920, 0, 1280, 1024}, {}, {2290, 32, 540, 960}},
        {"a tiny screen: never below the smallest playable", 540, 960, {0, 0, 200, 300}, {}, {10, 0, 180, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowRect r = FitToArea(c.w, c.h, c.usable, c.frame);
        EXPECT_EQ(r, c.expected) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        // The tiny screen is left out because the smallest window, 320 high, cannot fit in 300.
        // There the top edge stays at 0 instead of being centred at -10.
        if (c.usable.h >= 320) {
            EXPECT_GE(r.y - c.frame.top, c.usable.y) << "the title bar is on the screen";
            EXPECT_LE(r.y + r.h + c.frame.bottom, c.usable.y + c.usable.h);
        }
    }
}

// A reused place may be moved or shrunk, but its title bar has to be within reach. At x 1200 a 400
// wide window would end at 1600, so it moves left to 1366 - 400 = 966. The 1080x1920 one is scaled
// by 768 / 1920 = 0.4 to 432x768.
TEST(WindowGeometryTest, ARememberedPlaceIsReusedOnlyWhereADisplayStillIs) {
    const std::vector<WindowRect> laptop = {{0, 0, 1366, 768}};
    const std::vector<WindowRect> twoDisplays = {{0, 0, 1366, 768}, {1366, 0, 1920, 1080}};
    struct Case {
        const char* what;
        WindowRect stored;
        std::vector<WindowRect> areas;
        std::optional<WindowRect> expected;
    };
    const Case cases[] = {
        {"where it was", {100, 50, 400, 700}, laptop, WindowRect{100, 50, 400, 700}},
        {"on the second display", {2000, 40, 540, 960}, twoDisplays, WindowRect{2000, 40, 540, 960}},
        {"the second display unplugged", {2000, 40, 540, 960}, laptop, std::nullopt},
        {"half off the right edge: moved in", {1200, 50, 400, 700}, laptop, WindowRect{966, 50, 400, 700}},
        {"title bar above the screen", {100, -200, 400, 700}, laptop, std::nullopt},
        {"larger than the screen now: shrunk, ratio kept", {0, 0, 1080, 1920}, laptop, WindowRect{0, 0, 432, 768}},
        {"too small to play", {10, 10, 20, 20}, laptop, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<WindowRect> r = RestoreOnAreas(c.stored, c.areas, {});
        ASSERT_EQ(r.has_value(), c.expected.has_value());
        if (r) {
            EXPECT_EQ(*r, *c.expected) << r->x << "," << r->y << " " << r->w << "x" << r->h;
        }
    }
}

TEST(WindowGeometryTest, ThePlacementIsKeptInThePreferences) {
    game::Prefs::Use(store::PrefsStore::OpenInMemory());
    EXPECT_FALSE(LoadWindowPlacement()) << "a first launch has none";
    // The negative x must come back unchanged: saving and loading do not clamp, and fitting to the
    // displays is left to RestoreOnAreas.
    SaveWindowPlacement({{-30, 12, 500, 888}, true});
    const std::optional<WindowPlacement> p = LoadWindowPlacement();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->rect, (WindowRect{-30, 12, 500, 888}));
    EXPECT_TRUE(p->fullscreen);
}

}  // namespace
}  // namespace app::test
