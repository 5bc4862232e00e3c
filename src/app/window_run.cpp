#include "app/window_run.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/key_actions.h"
#include "app/screenshot.h"
#include "app/window_geometry.h"
#include "app/window_icon.h"
#include "core/camera_viewport_handler.h"
#include "core/game_controller.h"
#include "platform/engine/game_pause.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/services/app_focus.h"
#include "platform/ui/ui_events.h"
#include "ui/link_opener.h"
#include "ui/quit_popup.h"
#include "ui/share_panel.h"

namespace app {
namespace {

// A stall (a dragged window, a debugger) must not throw the game a huge step.
constexpr double MaxFrameSeconds = 0.1;
// Paces the loop when vsync is missing and while minimised; cut to whole milliseconds it is a 16
// ms sleep.
constexpr double TargetFrameSeconds = 1.0 / 60.0;
constexpr int MinWindowWidth = 180, MinWindowHeight = 320;

// The counter's zero point is arbitrary, so only the difference between two calls means anything.
double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Times the physics steps of a frame: one marker runs just before the world's step, one just after.
class PhysicsStopwatch {
public:
    // With no physics world in the scene no marker is added, and TakeMs then keeps returning 0.
    // Otherwise the order of the three AddSystem calls is what puts the world between its markers.
    explicit PhysicsStopwatch(engine::Scene& scene) : _scene(scene), _start(*this, true), _stop(*this, false) {
        physics::PhysicsWorld* world = physics::PhysicsWorld::Of(scene);
        if (!world) return;
        // The world only steps in FixedStep, so moving it behind the start marker changes nothing else.
        scene.RemoveSystem(world);
        scene.AddSystem(&_start);
        scene.AddSystem(world);
        scene.AddSystem(&_stop);
    }
    // The markers live inside this object, so the scene has to let go of their addresses before
    // they are gone. The world itself stays in the scene.
    ~PhysicsStopwatch() {
        _scene.RemoveSystem(&_start);
        _scene.RemoveSystem(&_stop);
    }
    // A copy's markers would still refer to the original owner, and the scene would not know their
    // addresses.
    PhysicsStopwatch(const PhysicsStopwatch&) = delete;
    PhysicsStopwatch& operator=(const PhysicsStopwatch&) = delete;

    // Milliseconds spent stepping since the last call.
    float TakeMs() {
        // Reading also resets the sum, so call it once per frame: two steps of 0.0015 s each give
        // 3 ms, and the next frame starts from 0.
        float ms = static_cast<float>(_total * 1000.0);
        _total = 0;
        return ms;
    }

private:
    struct Marker : engine::System {
        Marker(PhysicsStopwatch& owner, bool start) : owner(owner), start(start) {}
        // A frame may hold several fixed steps; each start and stop pair adds its own span to the
        // total.
        void FixedStep(engine::Scene&, float) override {
            if (start)
                owner._began = Seconds();
            else
                owner._total += Seconds() - owner._began;
        }
        PhysicsStopwatch& owner;
        bool start;
    };

    engine::Scene& _scene;
    Marker _start, _stop;
    double _began = 0, _total = 0;
};

class Window {
public:
    bool Open(const Options& options) {
        // The desktop matches the window to its entry by the X class, which SDL otherwise takes from
        // the binary's file name: a renamed or wrapped binary would show as an unknown program. A
        // class the player set stays.
        ::setenv("SDL_VIDEO_X11_WMCLASS", WindowClass, 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            engine::Log::Error(std::string("WINDOW: cannot start the video system: ") + SDL_GetError());
            return false;
        }
        _videoStarted = true;
        // A size asked for on the command line is this run's own: it neither uses nor keeps the
        // place the player left the window in.
        _remember = !options.sizeGiven;
        const std::optional<WindowPlacement> stored = _remember ? LoadWindowPlacement() : std::nullopt;
        WindowPlacement place = PlaceWindow(options.width, options.height, stored, {});
        // Touches arrive as touches; the copies SDL makes of them as mouse events are skipped below.
        _window = SDL_CreateWindow("Drommeldash", place.rect.x, place.rect.y, place.rect.w, place.rect.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (!_window) {
            engine::Log::Error(std::string("WINDOW: cannot open a window: ") + SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(_window, MinWindowWidth, MinWindowHeight);
        SetWindowIcon(_window);
        // Before the window shows: an OpenGL renderer makes SDL build the window anew, and a
        // window built anew after it was placed lands a frame lower.
        renderer = render::Renderer::CreateForWindow(_window, true);
        if (!renderer) return false;
        SDL_ShowWindow(_window);
        // The frame is known once the window manager has framed the window: fit again with it, so
        // the title bar is on the screen too.
        const WindowFrame frame = AwaitWindowFrame(_window);
        _frame = frame;
        if ((frame.top | frame.left | frame.bottom | frame.right) != 0) {
            // An X window manager puts the frame's corner where the window was asked to be, so the
            // window itself sits a frame lower: only its size is fitted again, so that the frame
            // fits too. Moving it now would be read differently by different window managers.
            const WindowPlacement framed = PlaceWindow(options.width, options.height, stored, frame);
            place.rect.w = framed.rect.w;
            place.rect.h = framed.rect.h;
            SDL_SetWindowSize(_window, place.rect.w, place.rect.h);
        }
        // Noted as the window's own place, as SDL reports it after a move.
        _windowed = place.rect;
        _windowed.x += frame.left;
        _windowed.y += frame.top;
        if (place.fullscreen) ToggleFullscreen();
        engine::Log::Info("WINDOW: opened " + Describe(place) + ", frame " + std::to_string(frame.top) + "," +
                          std::to_string(frame.left) + "," + std::to_string(frame.bottom) + "," +
                          std::to_string(frame.right));
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer->Sdl(), &info);
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        UpdateScreenSize();
        return true;
    }

    static std::string Describe(const WindowPlacement& p) {
        return std::to_string(p.rect.w) + "x" + std::to_string(p.rect.h) + " at " + std::to_string(p.rect.x) + "," +
               std::to_string(p.rect.y) + (p.fullscreen ? " fullscreen" : " windowed");
    }

    // The window's place as the player last had it outside fullscreen, to open there next time.
    void NoteMoved() {
        const Uint32 flags = SDL_GetWindowFlags(_window);
        if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED)) return;
        SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
        SDL_GetWindowSize(_window, &_windowed.w, &_windowed.h);
    }

    // Kept as the frame's corner, where the next launch asks for the window (see Open).
    void Remember() const {
        if (!_remember || !_window) return;
        const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        WindowRect corner = _windowed;
        corner.x -= _frame.left;
        corner.y -= _frame.top;
        SaveWindowPlacement({corner, full});
        engine::Log::Info("WINDOW: kept " + Describe({corner, full}));
    }

    ~Window() {
        renderer.reset();  // its textures before the window
        if (_window) SDL_DestroyWindow(_window);
        if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The drawable size in pixels, which is larger than the window's size on high-DPI screens.
    void UpdateScreenSize() {
        // An empty drawable is ignored, so the screen keeps its last usable size.
        int w = renderer->Width(), h = renderer->Height();
        if (w > 0 && h > 0) engine::Screen::Set(w, h);
    }

    // Window coordinates (points) to drawable pixels.
    engine::Vec2 ToPixels(int x, int y) const {
        // For a window 400 points wide with an 800 pixel drawable the scale is 2, so x = 100
        // becomes 200. A zero window size falls back to a scale of 1 instead of dividing by zero.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_window, &ww, &wh);
        float sx = ww > 0 ? static_cast<float>(renderer->Width()) / static_cast<float>(ww) : 1.0f;
        float sy = wh > 0 ? static_cast<float>(renderer->Height()) / static_cast<float>(wh) : 1.0f;
        return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
    }

    bool Minimized() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0; }

    void ToggleFullscreen() {
        const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            engine::Log::Error(std::string("WINDOW: cannot switch fullscreen: ") + SDL_GetError());
        else
            engine::Log::Info(full ? "WINDOW: windowed" : "WINDOW: fullscreen");
        // Back from fullscreen, a window manager gives the window its place again; with none,
        // it keeps the screen's size, so it gets its own back here.
        if (full && (_frame.top | _frame.left | _frame.bottom | _frame.right) == 0 && _windowed.w > 0) {
            SDL_SetWindowSize(_window, _windowed.w, _windowed.h);
            SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
        }
    }

    // Null until Open succeeds; the size and coordinate methods use it unchecked.
    std::unique_ptr<render::Renderer> renderer;
    bool vsync = false;

private:
    SDL_Window* _window = nullptr;
    bool _videoStarted = false;
    bool _remember = false;
    WindowRect _windowed;
    WindowFrame _frame;  // as the window manager said when the window opened
};

// Mouse and touch events to the scene's pointer; the first finger down is the primary pointer.
class PointerFeed {
public:
    PointerFeed(Window& window, engine::Scene& scene)
        : _window(window), _scene(scene), _pointer(input::PointerInput::Of(scene)) {}

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                    // The position is taken from the current mouse state, in window points like
                    // the button events.
                    int x = 0, y = 0;
                    SDL_GetMouseState(&x, &y);
                    // SDL counts a turn away from the user as positive, and here that becomes
                    // negative. A flipped event already has the opposite sign and is kept: y = 1
                    // normal and y = -1 flipped both give -1.
                    const float notches =
                        static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y);
                    gui::UiEvents::Of(_scene).Wheel(_window.ToPixels(x, y), notches);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    _pointer.Press(_window.ToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Moves are passed on whether or not a button is held.
                if (e.motion.which != SDL_TOUCH_MOUSEID) _pointer.Move(_window.ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    _pointer.Release(_window.ToPixels(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
                // Every finger is counted, but only one drives the pointer. If A and B go down and
                // A lifts, B does not take over; the next new finger becomes the primary.
                ++_fingers;
                if (!_primary) {
                    _primary = true;
                    _finger = e.tfinger.fingerId;
                    _pointer.Press(TouchPixels(e.tfinger));
                }
                _pointer.SetExtraTouches(_fingers - 1);
                break;
            case SDL_FINGERMOTION:
                if (_primary && e.tfinger.fingerId == _finger) _pointer.Move(TouchPixels(e.tfinger));
                break;
            case SDL_FINGERUP:
                // The floor keeps an unmatched finger-up from driving the count below zero.
                _fingers = std::max(0, _fingers - 1);
                if (_primary && e.tfinger.fingerId == _finger) {
                    _primary = false;
                    _pointer.Release(TouchPixels(e.tfinger));
                }
                _pointer.SetExtraTouches(_fingers - 1);
                break;
            default:
                break;
        }
    }

private:
    // Touch positions come normalised to 0..1 across the window.
    engine::Vec2 TouchPixels(const SDL_TouchFingerEvent& f) const {
        return {f.x * static_cast<float>(_window.renderer->Width()),
                f.y * static_cast<float>(_window.renderer->Height())};
    }

    Window& _window;
    engine::Scene& _scene;
    input::PointerInput& _pointer;
    // Meaningful only while _primary is true.
    SDL_FingerID _finger = 0;
    bool _primary = false;
    int _fingers = 0;
};

// Game time and music stop while the player is away from the window, and go on when they return.
class AwayPause {
public:
    explicit AwayPause(engine::Scene& scene) : _pause(engine::GamePause::Of(scene)) {}
    void Set(bool away) {
        if (away == _away) return;
        _away = away;
        if (away)
            _pause.Hold("away");
        else
            _pause.Release("away");
        engine::Log::Info(away ? "WINDOW: paused while away" : "WINDOW: resumed");
    }
    bool Away() const { return _away; }

private:
    engine::GamePause& _pause;
    bool _away = false;
};

// A new window size: the camera and the canvases fit the new shape.
void Refit() {
    // Either object may be absent, so each is checked on its own.
    if (auto* handler = game::CameraViewportHandler::Instance) handler->OnScreenResized();
    if (auto* gc = game::GameController::instance) gc->AdaptToScreen();
}

}  // namespace

int RunWindowed(const Options& options, engine::Scene& scene) {
    Window window;
    if (!window.Open(options)) return 1;
    Refit();
    PhysicsStopwatch physicsTime(scene);
    PointerFeed feed(window, scene);
    render::SceneRenderer sceneRenderer;
    sceneRenderer.SetDebugOverlay(!options.templatePath.empty());  // the sandbox is for looking closely
    AwayPause pause(scene);
    // A player is at the window: the share panel and the desktop's link opener are theirs.
    game::SharePanel::Interactive = true;
    game::LinkOpener::SetBackend([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    WindowKeys windowKeys = [&](const std::string& key) {
        if (key == "F11") {
            window.ToggleFullscreen();
            return true;
        }
        if (key == "F3") {
            sceneRenderer.SetDebugOverlay(!sceneRenderer.DebugOverlay());
            return true;
        }
        return false;
    };

    bool running = true;
    bool inBackground = false;
    bool shownReported = false;
    double last = Seconds();
    float frameMs = 0;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
                running = false;
            } else if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        window.UpdateScreenSize();
                        Refit();
                        window.NoteMoved();
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                        window.NoteMoved();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Another window in front: the game waits, but the app is still in the
                        // foreground (a desktop changes focus all the time).
                        pause.Set(true);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // The desktop's background: what the ads' app-open rule counts.
                        if (!inBackground) services::AppFocus::Report(services::AppState::Background);
                        inBackground = true;
                        pause.Set(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (!window.Minimized()) pause.Set(false);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (window.Minimized()) break;
                        if (inBackground) services::AppFocus::Report(services::AppState::Foreground);
                        inBackground = false;
                        pause.Set(false);
                        break;
                    default:
                        break;
                }
            } else if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
                const SDL_Keycode k = e.key.keysym.sym;
                if (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))
                    window.ToggleFullscreen();
                else
                    RunKeyAction(scene, SDL_GetKeyName(k), windowKeys);
            } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_X1 &&
                       e.button.which != SDL_TOUCH_MOUSEID) {
                RunKeyAction(scene, "Escape", windowKeys);  // the mouse's back button
            } else {
                feed.Handle(e);
            }
        }
        if (!running) break;

        const double now = Seconds();
        const double dt = std::clamp(now - last, 0.0, MaxFrameSeconds);
        last = now;
        scene.Tick(static_cast<float>(dt));
        if (options.seconds && scene.GetClock().time >= *options.seconds) running = false;
        if (game::QuitPopup::QuitAsked()) running = false;

        if (window.Minimized()) {
            physicsTime.TakeMs();
            SDL_Delay(static_cast<Uint32>(TargetFrameSeconds * 1000));  // nothing to show, nothing to pace
            continue;
        }
        sceneRenderer.SetFrameStats(frameMs, physicsTime.TakeMs());
        sceneRenderer.Draw(scene, *window.renderer);
        window.renderer->Present();
        // Opening, the window is shown, hidden and shown again: what drives it waits for this line.
        if (!shownReported && !pause.Away()) {
            shownReported = true;
            engine::Log::Info("WINDOW: shown, taking input");
        }
        // Without vsync the loop would spin: hold it to the display's usual rate.
        if (!window.vsync) {
            double left = TargetFrameSeconds - (Seconds() - now);
            if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
        }
        frameMs = static_cast<float>(dt * 1000.0);
    }
    game::LinkOpener::SetBackend({});
    game::SharePanel::Interactive = false;
    window.Remember();

    bool shotOk = true;
    if (!options.screenshot.empty())
        shotOk = WriteScreenshot(sceneRenderer, scene, *window.renderer, options.screenshot);
    return shotOk ? 0 : 1;
}

}  // namespace app
