/*
 * Draws the simulated ads and tells the caller how each full-screen one ended. Awake registers the
 * overlay as the ad presenter, and Build creates the card and the banner once, both hidden; later
 * calls fill in their text and switch them on or off. PresentFullScreen keeps the caller's
 * callback in _done, which doubles as the sign that an ad is up. The end of the countdown, the
 * close button and the overlay's destruction all lead to Finish, which clears that state, releases
 * the pause and calls back last.
 */
#include "services/ad_overlay.h"

#include <cmath>

#include "platform/engine/game_pause.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/render/shape_renderer.h"
#include "platform/services/service_pump.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using engine::Color;

// The ad's pieces stack upward from here: blocker 2000, card 2001, badge and poster 2002, labels
// and poster art 2003, close circle 2004, its X 2005. The banner takes 1990 and 1991, so a
// full-screen ad covers it.
constexpr int Order = 2000;  // above every screen, pop-up and the screen fade

// Positions are relative to the parent: the moon at {170, 130} in a poster at {0, 140} lands at
// {170, 270} on the ad.
engine::Object* Make(engine::Scene& scene, engine::Object* parent, const char* name, engine::Vec2 at) {
    engine::Object* o = scene.CreateObject(name, parent);
    o->SetLayer(parent->Layer());
    o->GetTransform().SetLocalPosition(at);
    return o;
}

// The radius starts at half the shorter side, so a 110 by 110 circle gets 55; rounded rectangles
// replace it with a smaller one.
render::ShapeRenderer* Shape(engine::Object* o, const char* shape, engine::Vec2 size, Color fill, int order) {
    auto* s = o->AddComponent<render::ShapeRenderer>();
    s->shape = shape;
    s->size = size;
    s->radius = std::min(size.x, size.y) * 0.5f;
    s->fill = fill;
    s->sortingLayer = "UI";
    s->order = order;
    return s;
}

gui::Text* Label(engine::Object* o, std::string text, int size, Color color, int order) {
    auto* t = o->AddComponent<gui::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = color;
    t->order = order;
    return t;
}

const char* TitleOf(services::FullScreenKind kind) {
    switch (kind) {
        case services::FullScreenKind::Rewarded:
            return "Rewarded video";
        case services::FullScreenKind::AppOpen:
            return "Welcome back!";
        default:
            return "Sponsored";
    }
}

}  // namespace

// An overlay that finds a presenter already registered returns before Build, so its object
// references stay empty; the other methods test them for that reason.
void AdOverlay::Awake() {
    services::ServicePump::Of(GetScene());
    if (services::AdPresenter::Current()) {
        engine::Log::Error("ADS: a second ad overlay in the scene; only the first shows ads");
        return;
    }
    services::AdPresenter::Set(this);
    Build();
}

// Only the registered overlay clears the presenter, so destroying a refused one leaves the first
// in place. An ad still up is ended as not watched, which gives its caller an answer and lifts the
// pause.
void AdOverlay::OnDestroy() {
    if (services::AdPresenter::Current() == this) services::AdPresenter::Set(nullptr);
    if (_done) Finish(false);
}

void AdOverlay::Build() {
    engine::Scene& scene = GetScene();
    engine::Object* root = &GetObject();
    const Color ink = Color::Hex(0x11131f), cream = Color::Hex(0xe8e3d2), gold = Color::Hex(0xffcc33);

    engine::Object* full = Make(scene, root, "FullScreenAd", {0, 0});
    _fullScreen = full;
    engine::Object* blocker = Make(scene, full, "Blocker", {0, 0});
    Shape(blocker, "box", {1600, 2600}, Color::Hex(0x0b0f1f, 0.94f), Order);
    blocker->AddComponent<gui::Button>()->size = {1600, 2600};  // catches every press under the ad

    engine::Object* card = Make(scene, full, "Card", {0, 40});
    auto* cardShape = Shape(card, "roundedRect", {900, 1320}, Color::Hex(0x2b3a67), Order + 1);
    cardShape->radius = 64;
    cardShape->fillBottom = Color::Hex(0x1d2b53);
    cardShape->outline = ink;
    cardShape->outlineWidth = 10;

    engine::Object* badge = Make(scene, full, "Badge", {-360, 620});
    auto* badgeShape = Shape(badge, "roundedRect", {120, 68}, gold, Order + 2);
    badgeShape->radius = 18;
    Label(Make(scene, badge, "Label", {0, 0}), "Ad", 40, ink, Order + 3);

    _title = Label(Make(scene, full, "Title", {0, 500}), "", 72, gold, Order + 3);

    // A poster of the advertised game: a moon over the hills, in the game's palette.
    engine::Object* sky = Make(scene, full, "Poster", {0, 140});
    auto* skyShape = Shape(sky, "roundedRect", {720, 560}, Color::Hex(0x18254d), Order + 2);
    skyShape->radius = 40;
    skyShape->fillBottom = Color::Hex(0x364873);
    skyShape->outline = ink;
    skyShape->outlineWidth = 8;
    auto* moon = Shape(Make(scene, sky, "Moon", {170, 130}), "circle", {150, 150}, Color::Hex(0xfff3c4), Order + 3);
    moon->radius = 75;
    Shape(Make(scene, sky, "Hill", {0, -170}), "roundedRect", {700, 200}, Color::Hex(0x6abe30), Order + 3)->radius = 40;

    _network = Label(Make(scene, full, "Network", {0, -250}), "", 46, cream, Order + 3);
    _countdown = Label(Make(scene, full, "Countdown", {0, -420}), "", 60, Color::White(), Order + 3);

    engine::Object* close = Make(scene, full, CloseButtonName, {380, 610});
    auto* closeShape = Shape(close, "circle", {110, 110}, ink, Order + 4);
    closeShape->radius = 55;
    closeShape->outline = cream;
    closeShape->outlineWidth = 6;
    // The press area is 130 wide around a circle of 110, a margin of 10 on each side.
    close->AddComponent<gui::Button>()->size = {130, 130};
    // The listener holds a tracked reference and tests it, so a press that comes after the overlay
    // is gone does nothing.
    close->GetComponent<gui::Button>()->AddListener([self = engine::Ref<AdOverlay>(this)] {
        if (self) self->Close();
    });
    Label(Make(scene, close, "Label", {0, 0}), "X", 56, cream, Order + 5);
    full->SetActive(false);

    // Starting place for a canvas 1920 units high: -960 + 75 = -885. Update then moves the strip
    // to fit the real window.
    engine::Object* banner = Make(scene, root, "Banner", {0, -960 + 0.5f * BannerHeight});
    _banner = banner;
    auto* strip = Shape(banner, "box", {1080, BannerHeight}, Color::Hex(0x2b3a67), Order - 10);
    strip->fillBottom = Color::Hex(0x1d2b53);
    strip->outline = ink;
    strip->outlineWidth = 6;
    _bannerText = Label(Make(scene, banner, "Label", {0, 0}), "", 40, cream, Order - 9);
    banner->SetActive(false);
}

void AdOverlay::PresentFullScreen(const services::AdShowing& ad, std::function<void(bool)> done) {
    // An overlay that never built its card refuses too. The caller gets its false at once, before
    // this returns.
    if (_done || !_fullScreen) {
        // The networks ask Presenting() first; a second ad would leave the first one's player hanging.
        if (done) done(false);
        return;
    }
    _kind = ad.kind;
    _done = std::move(done);
    _remaining = ad.seconds;
    // No countdown shows -1, so the text is written for the new ad even when it starts at the
    // second the last one stopped on.
    _shownSeconds = -1;
    if (_title) _title->text = TitleOf(ad.kind);
    if (_network) _network->text = ad.network + " - " + ad.unitId;
    ShowCountdown();
    _fullScreen->SetActive(true);
    // On a phone the ad covers a paused app: here too the level must not go on behind it.
    engine::GamePause::Of(GetScene()).Hold(PauseReason);
    engine::Log::Info("ADS: the game pauses under the ad");
}

// Rounds up, so 4.2 seconds left reads 5, and the text is rewritten only when the whole second
// changes. The clamp to zero keeps a negative rest from rounding to -1, the value that means
// nothing is shown yet.
void AdOverlay::ShowCountdown() {
    int seconds = static_cast<int>(std::ceil(std::max(_remaining, 0.0f)));
    if (seconds == _shownSeconds || !_countdown) return;
    _shownSeconds = seconds;
    _countdown->text =
        (_kind == services::FullScreenKind::Rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds);
}

void AdOverlay::Update() {
    // Comes before the test for a running ad, because the banner has to follow the window's size
    // at other times too.
    KeepBannerAtTheBottom();
    if (!_done) return;
    // Unscaled time, since the pause held for the ad must not stop the ad's own countdown.
    _remaining -= Time().unscaledDeltaTime;
    if (_remaining <= 0) {
        Finish(true);
        return;
    }
    ShowCountdown();
}

// The strip sits on the screen's bottom edge whatever the window's shape, where the screens leave
// room for it, rather than at a fixed height that a wide or a tall window would move off the edge.
void AdOverlay::KeepBannerAtTheBottom() {
    const auto* scaler = GetObject().GetComponent<gui::CanvasScaler>();
    if (!_banner || !scaler || engine::Screen::Height() <= 0) return;
    const float scale =
        scaler->ScaleFactor(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    if (scale <= 0) return;
    // The canvas's origin is the middle of the screen, so the bottom edge is half the height down,
    // in canvas units. A window 2400 high at scale 1 gives -1200, and the strip's centre goes to
    // -1200 + 75 = -1125.
    const float bottom = -0.5f * static_cast<float>(engine::Screen::Height()) / scale;
    _banner->GetTransform().SetLocalPosition({0, bottom + 0.5f * BannerHeight, 0});
}

void AdOverlay::Finish(bool watchedToEnd) {
    if (!_done) return;
    // The callback is taken out and _done emptied before the call, so Presenting() is already
    // false inside it and the callback may start another ad. The explicit null is needed because a
    // moved-from std::function may still hold something.
    auto done = std::move(_done);
    _done = nullptr;
    if (_fullScreen) _fullScreen->SetActive(false);
    engine::GamePause::Of(GetScene()).Release(PauseReason);
    engine::Log::Info("ADS: the game goes on after the ad");
    // Must stay last: an ad started in the callback takes its own hold on the pause, which a later
    // Release here would undo.
    done(watchedToEnd);
}

void AdOverlay::SetBanner(bool visible, const std::string& network) {
    if (!_banner) return;
    if (_bannerText) _bannerText->text = "Ad - " + network + " - more puzzle games to play";
    _banner->SetActive(visible);
}

}  // namespace game
