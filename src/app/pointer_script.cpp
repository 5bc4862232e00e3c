#include "app/pointer_script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/render/camera.h"

namespace app {
namespace {

bool ParseNumber(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

}  // namespace

PointerScriptParse ParsePointerScript(const std::string& text, const std::string& source) {
    PointerScriptParse r;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& what) {
        r.events.clear();
        r.error = source + ":" + std::to_string(number) + ": " + what;
        return r;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty() || w[0][0] == '#') continue;
        if (w.size() != 4) return fail("expected 'T press|move|release X Y', got '" + line + "'");
        PointerScriptEvent e;
        double x = 0, y = 0;
        if (!ParseNumber(w[0], e.time) || e.time < 0) return fail("'" + w[0] + "' is not a time in seconds");
        if (w[1] == "press")
            e.kind = PointerScriptEvent::Kind::Press;
        else if (w[1] == "move")
            e.kind = PointerScriptEvent::Kind::Move;
        else if (w[1] == "release")
            e.kind = PointerScriptEvent::Kind::Release;
        else
            return fail("unknown action '" + w[1] + "' (press, move or release)");
        if (!ParseNumber(w[2], x) || !ParseNumber(w[3], y)) return fail("X and Y must be numbers");
        if (!r.events.empty() && e.time < r.events.back().time) return fail("time goes backwards");
        e.x = static_cast<float>(x);
        e.y = static_cast<float>(y);
        r.events.push_back(e);
    }
    return r;
}

PointerScriptParse LoadPointerScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        PointerScriptParse r;
        r.error = path + ": cannot open the script";
        return r;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParsePointerScript(text.str(), path);
}

PointerScriptPlayer::PointerScriptPlayer(engine::Scene& scene, std::vector<PointerScriptEvent> events)
    : _scene(scene), _events(std::move(events)) {
    // The pointer latches after this player feeds it, so an event shows in the frame it is due.
    auto& pointer = input::PointerInput::Of(scene);
    scene.RemoveSystem(&pointer);
    scene.AddSystem(this);
    scene.AddSystem(&pointer);
}

PointerScriptPlayer::~PointerScriptPlayer() {
    _scene.RemoveSystem(this);
}

void PointerScriptPlayer::BeginFrame(engine::Scene& scene) {
    double now = scene.GetClock().time;
    auto& pointer = input::PointerInput::Of(scene);
    while (_next < _events.size() && _events[_next].time <= now + 1e-9) {
        const PointerScriptEvent& e = _events[_next++];
        render::Camera* cam = render::Camera::Main(scene);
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
        }
    }
}

}  // namespace app
