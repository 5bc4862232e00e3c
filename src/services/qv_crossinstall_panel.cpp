// The TV panel of the cross-promotion, built once in code in the game's style: a small television
// with antennas whose screen plays the clip (the TV is the button), and the game's name under it.

#include "platform/engine/scene.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/video_image.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/cross_ads_panel.h"
#include "services/qv_crossinstall.h"

namespace game {
namespace {

using engine::Color;
// The bottom of the stack: antennas, tips and feet lie here, the body at +1, glass and knobs at
// +2, the picture at +3 and the name at +4, so 40 to 44 as built.
constexpr int Order = QVcrossinstall::PanelOrder;

engine::Object* Make(engine::Scene& scene, engine::Object* parent, const char* name, engine::Vec2 at) {
    engine::Object* o = scene.CreateObject(name, parent);
    o->GetTransform().SetLocalPosition(at);
    return o;
}

// Circles are passed an empty size and described by `radius` alone.
render::ShapeRenderer* Shape(engine::Object* o, const char* kind, engine::Vec2 size, Color fill, int order,
                             float radius = 0) {
    auto* s = o->AddComponent<render::ShapeRenderer>();
    s->shape = kind;
    s->size = size;
    s->radius = radius;
    s->fill = fill;
    s->sortingLayer = "UI";
    s->order = order;
    return s;
}

}  // namespace

void QVcrossinstall::BuildPanel() {
    engine::Scene& scene = GetScene();
    const Color ink = Color::Hex(0x11131f);
    engine::Object* root = Make(scene, &GetObject(), "CrossAds", {0, 0});
    auto* panel = root->AddComponent<CrossAdsPanel>();
    // A gentle overshoot as the TV pops in.
    panel->curveIn = tween::AnimationCurve({{0, 0, 0, 2.6f}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});

    engine::Object* content = Make(scene, root, "Content", {0, 0});
    engine::Object* set = Make(scene, content, "TV", {0, 0});
    // The button is the TV itself: while no clip is revealed the TV is inactive, so the panel's
    // empty place takes no press and hides nothing beneath it.
    auto* button = set->AddComponent<gui::Button>();
    button->size = {340, 330};
    button->AddListener([p = engine::Ref<CrossAdsPanel>(panel)] {
        if (p) p->ClickCross();
    });
    for (float side : {-1.0f, 1.0f}) {
        auto* antenna =
            Shape(Make(scene, set, "Antenna", {side * 45, 150}), "capsule", {14, 90}, Color::Hex(0x8a93b8), Order);
        antenna->GetTransform().SetLocalRotation(side * -28);
        Shape(Make(scene, set, "Tip", {side * 68, 192}), "circle", {}, Color::Hex(0xffcc33), Order, 11);
    }
    auto* body =
        Shape(Make(scene, set, "Body", {0, 0}), "roundedRect", {320, 240}, Color::Hex(0xe8793a), Order + 1, 36);
    body->fillBottom = Color::Hex(0xb9552a);
    body->outline = ink;
    body->outlineWidth = 8;
    Shape(Make(scene, set, "Glass", {-14, 6}), "roundedRect", {262, 184}, Color::Hex(0x0b0f1f), Order + 2, 20);
    engine::Object* picture = Make(scene, set, "Screen", {-14, 6});
    auto* image = picture->AddComponent<render::VideoImage>();
    image->size = {250, 172};
    image->order = Order + 3;
    screen = image;
    Shape(Make(scene, set, "Knob", {136, 40}), "circle", {}, Color::Hex(0xffcc33), Order + 2, 10)->outline = ink;
    Shape(Make(scene, set, "Knob2", {136, 0}), "circle", {}, Color::Hex(0xffcc33), Order + 2, 10)->outline = ink;
    for (float side : {-1.0f, 1.0f})
        Shape(Make(scene, set, "Foot", {side * 100, -128}), "roundedRect", {40, 22}, ink, Order, 8);

    engine::Object* name = Make(scene, content, "Name", {0, -170});
    auto* label = name->AddComponent<gui::Text>();
    label->fontSize = 38;
    label->color = Color::Hex(0xe8e3d2);
    label->order = Order + 4;

    crossAdsPanel = panel;
    panel->tv = set;
    panel->obcrossinstall = content;
    panel->txtShowName = label;
    panel->farther = root;
    tv = panel->tv;
    farther = panel->farther;
    txtShowName = panel->txtShowName;
    obcrossinstall = panel->obcrossinstall;
}

}  // namespace game
