/*
 * Two start-up checks that return an error text, empty when nothing is wrong. The assets check
 * goes from the folder to the main scene to the font and reports the first failure; the display
 * check starts SDL video briefly, looks at the driver it chose and stops it again.
 */
#include "app/start_checks.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/render/font.h"
#include "platform/render/scene_renderer.h"

namespace app {
namespace {

std::string Fix(bool fromEnvironment) {
    return fromEnvironment ? "point DROMMELDASH_ASSETS at the game's assets folder, or unset it to use the built-in one"
                           : "reinstall the game, or point DROMMELDASH_ASSETS at the game's assets folder";
}

std::string Where(const std::filesystem::path& folder, bool fromEnvironment) {
    return folder.string() + (fromEnvironment ? " (from DROMMELDASH_ASSETS)" : "");
}

// The error code overload makes a path that cannot be examined count as not regular instead of
// throwing.
bool Regular(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

// A variable set to an empty string counts as unset, so DISPLAY="" gives null here.
const char* Set(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v ? v : nullptr;
}

}  // namespace

std::string AssetsProblem(const std::filesystem::path& folder, bool fromEnvironment) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return "no assets folder at " + Where(folder, fromEnvironment) + "; " + Fix(fromEnvironment);
    if (!Regular(folder / "scenes" / "Main.json"))
        return Where(folder, fromEnvironment) + " has no scenes/Main.json, so it is not the game's assets folder; " +
               Fix(fromEnvironment);
    const std::filesystem::path font = folder / render::SceneRenderer::UiFontFile;
    if (!Regular(font))
        return "the font " + font.string() + " is missing, and without it the game shows no text; " +
               Fix(fromEnvironment);
    // The font is loaded only as a trial and dropped at once, which catches a file that exists but
    // is damaged.
    if (!render::Font::Load(font.string()).IsValid())
        return "the font " + font.string() + " cannot be read as a font; " + Fix(fromEnvironment);
    return {};
}

std::string DisplayProblem(std::string* driverOut) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("cannot start the video system (") + SDL_GetError() +
               "); run with --headless to play without a window";
    // The name is read and copied while video still runs, since SDL reports no current driver
    // after the quit below.
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string driver = driverName ? driverName : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Filled in even when an unseen driver is refused below, but left untouched when video cannot
    // start.
    if (driverOut) *driverOut = driver;
    const bool unseen = driver == "offscreen" || driver == "dummy";
    const char* asked = Set("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER=offscreen the offscreen driver passes; with the variable unset the same
    // driver falls through to the error.
    if (!unseen || (asked && driver == asked)) return {};
    std::string cause;
    const char* x11 = Set("DISPLAY");
    const char* wayland = Set("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
        cause = "no display: DISPLAY and WAYLAND_DISPLAY are unset";
    else
        cause = std::string("no display answers at ") + (x11 ? "DISPLAY=" + std::string(x11) : "") +
                (x11 && wayland ? " or " : "") + (wayland ? "WAYLAND_DISPLAY=" + std::string(wayland) : "");
    return "cannot show a window (" + cause + "); run with --headless to play without a window";
}

}  // namespace app
