/*
 * Turns the program's arguments into an Options value, or into one error text for the first
 * argument that cannot be used. ParseOptions walks the list once, and small helpers check that
 * numbers and sizes are well formed and in range. A helper accepts a value only when the whole
 * text is used, so trailing characters are an error and not ignored. Nothing is opened or looked
 * up here: whether a file, folder or template exists is left to the caller.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

// Game time is summed in frames of 1/60 s; beyond this the run would take days of real time, and a
// number large enough to become infinite as a float would never end at all.
constexpr double MaxSeconds = 1000000;

// from_chars takes no leading space or plus sign and reports a number too large for an int. The
// end check refuses leftovers: for "12a" it stops at the 'a', short of the end. An empty text
// fails as well.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// stod throws when there is no number or it does not fit a double, and both cases end as false. It
// also reads "inf" and "nan", which isfinite turns away. For "5s" it uses one character of two, so
// the size check fails.
bool ParseSeconds(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out) && out >= 0 && out <= MaxSeconds;
    } catch (...) {
        return false;
    }
}

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for the
// height, which ParseInt refuses. Each side must be from 1 to 8192. The outputs may already be
// changed when the answer is false.
bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    return ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h) && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

// The limits and defaults in this text are written out by hand. They repeat MaxSeconds and the
// width and height in Options, so a change there needs one here.
const char* Usage() {
    return "usage: drommeldash [options]\n"
           "  --headless          no window; fixed frame time 1/60 s, as fast as it can\n"
           "  --data-dir DIR      where the preferences store and other files live\n"
           "  --level N           start straight in level N (1..80; others are clamped)\n"
           "  --seconds S         stop after S seconds of game time, 0 to 1000000 (headless default: 5)\n"
           "  --screenshot FILE   at exit, write the last frame as PNG (headless too)\n"
           "  --template PATH     one template (a resource path: Objects/Bomb) alone in a test level, F3 overlay on\n"
           "  --size WxH          window or off-screen size in pixels (default 540x960; a window also fits the "
           "screen)\n"
           "  --script FILE       scripted input: 'T press|move|release X Y' (seconds since start, world units),\n"
           "                      'T tap NAME' (a button or object by name), 'T key NAME' (Escape, F11)\n"
           "  --ads FILE          the simulated ad networks' settings (fill, latency, failures)\n"
           "  --remote-config SOURCE  remote configuration: a JSON file or an http(s) address\n"
           "  --offline           every network request fails at once\n"
           "  --dump-prefs        at exit, print every stored key as key<TAB>type<TAB>value\n"
           "  --dump-scene        at exit, print the live scene as JSON\n"
           "  --dump-audio        at exit, print what played (game time, clip, volume) and the music state as JSON\n"
           "  --dump-scene-fields at exit, the scene with every component's designer fields\n"
           "  --verbose           log everything (by default only warnings, errors and one start line)\n"
           "  --version           print the version and exit\n"
           "  --help              this text\n";
}

// Stops at the first error, with the options read so far left in the result, so a caller must look
// at the error before using them. An option given twice keeps its last value.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value, whatever it looks like, and moves i past it so the
        // loop does not read it as an option. On false the error is already set and the caller
        // returns at once.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dump-prefs") {
            o.dumpPrefs = true;
        } else if (a == "--dump-scene") {
            o.dumpScene = true;
        } else if (a == "--dump-audio") {
            o.dumpAudio = true;
        } else if (a == "--dump-scene-fields") {
            o.dumpSceneFields = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--ads") {
            if (!value(o.ads)) return r;
            // Empty means "not given" in Options, so an empty value is refused here; otherwise it
            // would quietly select the default. The other text options follow the same rule.
            if (o.ads.empty()) r.error = "--ads needs a file";
        } else if (a == "--remote-config") {
            if (!value(o.remoteConfig)) return r;
            if (o.remoteConfig.empty()) r.error = "--remote-config needs a file or an http(s) address";
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--verbose") {
            o.verbose = true;

        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
            if (o.dataDir.empty()) r.error = "--data-dir needs a folder";
        } else if (a == "--level") {
            int n = 0;
            if (!value(v)) return r;
            // Only the form is checked. A number outside the levels, such as 0 or 500, is passed
            // on as given.
            if (!ParseInt(v, n)) r.error = "--level needs a whole number, not '" + v + "'";
            o.level = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return r;
            if (!ParseSeconds(v, s)) r.error = "--seconds needs a number of seconds from 0 to 1000000, not '" + v + "'";
            o.seconds = s;
        } else if (a == "--script") {
            if (!value(o.script)) return r;
            if (o.script.empty()) r.error = "--script needs a file";
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
            if (o.screenshot.empty()) r.error = "--screenshot needs a file";
        } else if (a == "--template") {
            if (!value(o.templatePath)) return r;
            if (o.templatePath.empty()) r.error = "--template needs a resource path such as Objects/Bomb";
        } else if (a == "--size") {
            if (!value(v)) return r;
            if (!ParseSize(v, o.width, o.height)) r.error = "--size needs WIDTHxHEIGHT, not '" + v + "'";
            // Tells a requested 540x960 apart from the same numbers as defaults.
            o.sizeGiven = true;
        } else {
            r.error = "unknown option '" + a + "'";
        }
        if (!r.error.empty()) return r;
    }
    return r;
}

}  // namespace app
