/*
 * Reads a text script of timed pointer and key events and plays it into a running scene. The
 * parser checks the whole text before anything is played and guarantees events in time order,
 * which the player relies on: it keeps one index and looks only at the next event. At the start of
 * each frame the player sends the events that are due to the scene's pointer input or to the key
 * handler. A tap is spread over two frames, so the state of a pressed tap is carried from one
 * frame to the next.
 */
#include "app/pointer_script.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/engine/printable.h"
#include "platform/engine/scene.h"
#include "platform/files/read_file.h"
#include "platform/input/pointer_input.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_events.h"

namespace app {
namespace {

// A script of a million events; far more than any test or recording writes.
constexpr size_t MaxScriptBytes = 32u << 20;

// Refusing "nan" matters for times: every comparison with it is false, so it would pass both the
// check for negative times and the one for order.
bool ParseNumber(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// A world coordinate: a finite number that stays finite as a float.
bool ParseCoordinate(const std::string& s, float& out) {
    double d = 0;
    if (!ParseNumber(s, d)) return false;
    out = static_cast<float>(d);
    return std::isfinite(out);
}

// Searches depth first, a parent before its children, and the first match wins because found is
// shared by the whole search. An inactive object hides everything below it. A child "Play" of a
// root "Canvas" answers to both "Play" and "Canvas/Play".
void FindByName(engine::Object& o, const std::string& path, const std::string& name, engine::Object*& found) {
    if (found || !o.ActiveSelf()) return;
    const std::string here = path.empty() ? o.Name() : path + "/" + o.Name();
    if (o.Name() == name || here == name) {
        found = &o;
        return;
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) FindByName(*o.Child(i), here, name, found);
}

}  // namespace

PointerScriptParse ParsePointerScript(const std::string& text, const std::string& source) {
    PointerScriptParse r;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Drops the events read so far, so a script with an error plays nothing at all. The line
    // number is captured by reference and is the one being read.
    auto fail = [&](const std::string& what) {
        r.events.clear();
        r.error = source + ":" + std::to_string(number) + ": " + what;
        return r;
    };
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so errors give the line as an
        // editor shows it.
        ++number;
        // getline leaves the '\r' of a Windows line ending in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty() || w[0][0] == '#') continue;
        PointerScriptEvent e;
        if (w.size() < 3)
            return fail("expected 'T press|move|release X Y', 'T tap NAME' or 'T key NAME', got '" +
                        engine::Printable(line) + "'");
        if (!ParseNumber(w[0], e.time) || e.time < 0)
            return fail("'" + engine::Printable(w[0]) + "' is not a time in seconds");
        if (w[1] == "tap" || w[1] == "key") {
            e.kind = w[1] == "tap" ? PointerScriptEvent::Kind::Tap : PointerScriptEvent::Kind::Key;
            // A name may hold spaces ("Level 12"): everything after the verb.
            const size_t verb = line.find(w[1], line.find(w[0]) + w[0].size());
            // The verb is searched for after the time. In "2 tap Level 12" it is found at index 2,
            // which leaves " Level 12", trimmed below to "Level 12". At least three words were
            // required above, so the name cannot be empty.
            std::string rest = line.substr(verb + w[1].size());
            rest.erase(0, rest.find_first_not_of(" \t"));
            rest.erase(rest.find_last_not_of(" \t") + 1);
            // Unsigned, so the bytes of UTF-8 letters count as 128 and up; as negative chars they
            // would fall below 0x20 and be refused.
            for (unsigned char c : rest)
                if (c < 0x20 || c == 0x7f)
                    return fail("the name '" + engine::Printable(rest) + "' holds control characters");
            e.name = rest;
        } else {
            if (w.size() != 4)
                return fail("expected 'T press|move|release X Y', got '" + engine::Printable(line) + "'");
            if (w[1] == "press")
                e.kind = PointerScriptEvent::Kind::Press;
            else if (w[1] == "move")
                e.kind = PointerScriptEvent::Kind::Move;
            else if (w[1] == "release")
                e.kind = PointerScriptEvent::Kind::Release;
            else
                return fail("unknown action '" + engine::Printable(w[1]) + "' (press, move, release, tap or key)");
            if (!ParseCoordinate(w[2], e.x) || !ParseCoordinate(w[3], e.y))
                return fail("X and Y must be numbers within the float range");
        }
        // Equal times are allowed and play in file order.
        if (!r.events.empty() && e.time < r.events.back().time) return fail("time goes backwards");
        r.events.push_back(e);
    }
    return r;
}

PointerScriptParse LoadPointerScript(const std::string& path) {
    PointerScriptParse r;
    std::string why;
    std::optional<std::string> text = files::ReadRegularFile(path, MaxScriptBytes, why);
    if (!text) {
        // Compares the reader's exact wording, so a change of that text in ReadRegularFile would
        // bring back its own message here.
        r.error = path + ": " + (why == "is a folder, not a file" ? "is a folder, not a script" : why);
        return r;
    }
    return ParsePointerScript(*text, path);
}

PointerScriptPlayer::PointerScriptPlayer(engine::Scene& scene, std::vector<PointerScriptEvent> events, KeyHandler onKey)
    : _scene(scene), _events(std::move(events)), _onKey(std::move(onKey)) {
    // The pointer latches after this player feeds it, so an event shows in the frame it is due.
    auto& pointer = input::PointerInput::Of(scene);
    scene.RemoveSystem(&pointer);
    scene.AddSystem(this);
    scene.AddSystem(&pointer);
}

// The pointer stays in the scene; only this player leaves. The scene is held by reference and must
// outlive the player.
PointerScriptPlayer::~PointerScriptPlayer() {
    _scene.RemoveSystem(this);
}

void PointerScriptPlayer::BeginFrame(engine::Scene& scene) {
    // The player's clock: a hand goes on moving while the game is paused under a full-screen ad.
    double now = scene.GetClock().realTime;
    auto& pointer = input::PointerInput::Of(scene);
    // Finishes last frame's tap before new events are fed, at the point where it was pressed, even
    // if the object has moved since.
    if (_releaseTap) {
        _releaseTap = false;
        pointer.Release({_tapX, _tapY});
    }
    // The small slack keeps rounding in the summed clock from delaying an event by a frame. All
    // events that are due go out in one frame, unless a tap ends the loop.
    while (_next < _events.size() && _events[_next].time <= now + 1e-9) {
        // The index moves on before the event is handled, so an event that is dropped below is not
        // tried again.
        const PointerScriptEvent& e = _events[_next++];
        if (e.kind == PointerScriptEvent::Kind::Key) {
            if (_onKey)
                _onKey(e.name);
            else
                engine::Log::Info("SCRIPT: key " + e.name + " has no effect here");
            continue;
        }
        render::Camera* cam = render::Camera::Main(scene);
        if (e.kind == PointerScriptEvent::Kind::Tap) {
            engine::Object* found = nullptr;
            for (engine::Object* root : scene.Roots()) FindByName(*root, "", e.name, found);
            if (!found) {
                engine::Log::Info("SCRIPT: tap " + e.name + ": no active object of that name");
                continue;
            }
            // The UI is asked for the object's place first. Without an answer the main camera
            // projects its position, and with neither the tap is skipped.
            std::optional<engine::Vec2> at = gui::UiEvents::Of(scene).ScreenPointOf(*found);
            if (!at && cam) {
                engine::Vec3 s = cam->WorldToScreenPoint(found->GetTransform().Position());
                at = engine::Vec2{s.x, s.y};
            }
            if (!at) continue;
            // Pressed in this frame, released in the next: a click as a player makes it.
            pointer.Press(*at);
            _tapX = at->x;
            _tapY = at->y;
            _releaseTap = true;
            break;  // later events wait for the release
        }
        if (!cam) {
            if (!_warnedNoCamera) engine::Log::Error("SCRIPT: the scene has no camera; pointer events are dropped");
            _warnedNoCamera = true;
            continue;
        }
        engine::Vec3 s = cam->WorldToScreenPoint({e.x, e.y, 0});
        engine::Vec2 screen{s.x, s.y};
        switch (e.kind) {
            case PointerScriptEvent::Kind::Press:
                pointer.Press(screen);
                break;
            case PointerScriptEvent::Kind::Move:
                pointer.Move(screen);
                break;
            case PointerScriptEvent::Kind::Release:
                pointer.Release(screen);
                break;
            // Taps and keys were handled above and do not get this far.
            default:
                break;
        }
    }
}

}  // namespace app
