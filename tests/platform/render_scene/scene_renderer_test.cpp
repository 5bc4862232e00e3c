// SceneRenderer: sorting layers, skeletons, lines, particles, UI text and the developer overlay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/shape_renderer.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/text.h"
#include "scene_canvas.h"

namespace render {
namespace {
using engine::Color;
using engine::Vec2;

// Builds small scenes, renders them through SceneCanvas and samples the colour at chosen world or
// screen points. AddBox supplies plain rectangles that act as rivals in the sorting test, as a
// prop behind the skeleton and as a backdrop for the UI. Sample points are picked so that only one
// expected thing can cover them, which ties them to the sizes and positions set in the same test.
// The skeleton fixture points the resource root at a temporary folder and later deletes it, so the
// tests that need shipped assets set the root themselves first.
ShapeRenderer* AddBox(engine::Scene& scene, Vec2 at, Vec2 size, Color fill, const char* layer = "Default",
                      int order = 0) {
    engine::Object* o = scene.CreateObject("Box");
    o->GetTransform().SetPosition({at.x, at.y});
    auto* s = o->AddComponent<ShapeRenderer>();
    s->size = size;
    s->fill = fill;
    s->sortingLayer = layer;
    s->order = order;
    return s;
}

TEST(SceneRendererSorting, LayerThenOrderThenSceneOrder) {
    struct Case {
        const char* name;
        const char* redLayer;  // red is made first, green second
        int redOrder;
        const char* greenLayer;
        int greenOrder;
        Rgba8 onTop;
    };
    // Red is made first and a tie goes to the later object, so wherever red is expected on top,
    // its layer or order must have put it there. In the last case Default lies above Background; a
    // box that was skipped or sent to the bottom would leave green showing.
    const Case cases[] = {
        {"equal keys: the later object", "Props", 0, "Props", 0, Green},
        {"higher layer", "Foreground", 0, "Background", 0, Red},
        {"higher order in one layer", "Actors", 5, "Actors", 4, Red},
        {"layer outranks order", "Effects", -100, "Actors", 100, Red},
        {"UI above every world layer", "UI", 0, "Foreground", 9, Red},
        {"an unknown layer draws on Default", "Nonsense", 0, "Background", 0, Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneCanvas canvas;
        engine::LogCapture log;
        AddBox(canvas.scene, {0, 0}, {2, 2}, Color(1, 0, 0), c.redLayer, c.redOrder);
        AddBox(canvas.scene, {0, 0}, {2, 2}, Color(0, 1, 0), c.greenLayer, c.greenOrder);
        // Both boxes cover the same 2 x 2 area, so the one pixel at the centre shows which was
        // drawn last.
        EXPECT_TRUE(SameColour(canvas.AtWorld(canvas.Render(), {0, 0}), c.onTop));
    }
}

// Writes a tiny skeleton to disk and makes its folder the resource root, so the drawing test knows
// every bone and attachment position in advance.
class SkeletonDraw : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time from writing to, or
        // deleting, each other's folder.
        _folder = std::filesystem::temp_directory_path() / ("dd_render_scene_" + std::to_string(getpid()));
        std::filesystem::create_directories(_folder / "skeletons");
        // An arm bone one unit right of the root, turned to point up; a red ball half a unit along
        // it and a green tile on the bone itself.
        std::ofstream(_folder / "skeletons" / "probe.json") << R"({"version": 1, "name": "probe",
            "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1, "rotation": 90}],
            "slots": [
              {"name": "tile", "bone": "arm", "attachment": "tile", "attachments": {"tile":
                {"type": "roundedRect", "size": [0.5, 0.5], "cornerRadius": 0.1, "fill": "#00ff00"}}},
              {"name": "ball", "bone": "arm", "attachment": "ball", "attachments": {"ball":
                {"type": "circle", "center": [0.5, 0], "radius": 0.3, "fill": "#ff0000",
                 "outline": "#0000ff", "outlineWidth": 0.05}}}]})";
        engine::Resources::SetRoot(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder;
};

TEST_F(SkeletonDraw, AttachmentsDrawOnTheirBonesMirroredAndTinted) {
    struct Case {
        const char* name;
        float scaleX;
        Color tint;
        Vec2 ball, tile;  // expected world centres
        Rgba8 ballColour, tileColour;
    };
    // The figure stands at (-1, -1). The arm is one unit right of the root, so the tile lands at
    // (0, -1), and the arm's quarter turn carries the ball's 0.5 upwards to (0, -0.5). Mirroring
    // takes the arm to x = -1 - 1 = -2. At half alpha, red over black gives 255 / 2, about 128,
    // while green over the white prop keeps 255 in green and leaves 128 in red and blue.
    const Case cases[] = {
        {"facing right", 1, Color::White(), {0, -0.5f}, {0, -1}, Red, Green},
        {"facing left: the arm is on the other side", -1, Color::White(), {-2, -0.5f}, {-2, -1}, Red, Green},
        {"half transparent: black and the white prop show through",
         1,
         Color(1, 1, 1, 0.5f),
         {0, -0.5f},
         {0, -1},
         {128, 0, 0, 255},
         {128, 255, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneCanvas canvas;
        // A prop behind with a high order: the figure's "Actors" layer still draws over it.
        AddBox(canvas.scene, {0, -1}, {0.2f, 0.2f}, Color(1, 1, 1), "Props", 100);
        engine::Object* o = canvas.scene.CreateObject("Figure");
        o->GetTransform().SetPosition({-1, -1});
        o->GetTransform().SetLocalScale({c.scaleX, 1, 1});
        o->SetActive(false);  // it wakes, and loads its data, once the field is set
        auto* figure = o->AddComponent<anim::SkeletonAnimation>();
        // Data names the skeleton without its extension and with a capital S; the lookup is
        // expected to find skeletons/probe.json.
        figure->skeletonData = "Skeletons/probe";
        o->SetActive(true);
        ASSERT_TRUE(figure->Valid());
        figure->SetColor(c.tint);
        RgbaImage f = canvas.Render();
        // The ball spans y -0.8 to -0.2 and the tile -1.25 to -0.75, so they overlap slightly.
        // This sample at -0.4 is clear of the tile, and the tile's own centre at -1 is clear of
        // the ball.
        EXPECT_TRUE(SameColour(canvas.AtWorld(f, c.ball + Vec2{0, 0.1f}), c.ballColour));
        EXPECT_TRUE(SameColour(canvas.AtWorld(f, c.tile), c.tileColour)) << "tile, over the prop";
        // One comparison serves both kinds of case: opaque figures need blue above 100 at the rim,
        // the half-transparent one needs it at 100 or less.
        EXPECT_EQ(canvas.AtWorld(f, c.ball + Vec2{0, 0.3f}).b > 100, c.tint.a == 1) << "outline at the ball's rim";
        // 0.15 units, or 6 pixels, beyond the ball's radius of 0.3, where only background remains.
        EXPECT_TRUE(SameColour(canvas.AtWorld(f, c.ball + Vec2{0, 0.45f}), Black));
        // What the renderer draws agrees with where the component says the bone is.
        engine::Vec3 bone = figure->BoneWorldPosition("arm");
        EXPECT_NEAR(bone.x, c.tile.x, 1e-4);
        EXPECT_NEAR(bone.y, c.tile.y, 1e-4);
    }
}

TEST(SceneRendererLines, ThickRoundLineWithDarkEdgeAndParticles) {
    SceneCanvas canvas(Color::White());
    auto doc = nlohmann::ordered_json::parse(R"({"version": 1, "root": {"name": "Aim", "components": [
        {"type": "LineRenderer", "positions": [[-2, 0], [0, 0], [0, 2]], "width": 0.2, "color": "#00ff00",
         "sortingOrder": 7}]}})");
    engine::Object* aim = canvas.scene.InstantiateJson(doc, nullptr, "test");
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->GetComponent<LineRenderer>()->sortingOrder, 7) << "the key's earlier name still loads";

    engine::Object* sparks = canvas.scene.CreateObject("Sparks");
    sparks->GetTransform().SetPosition({1.5f, -1.5f});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    // One particle with no speed or gravity, and with equal start and end size and colour, looks
    // the same at any age, so the samples below do not depend on timing.
    ps->burstCount = 1;
    ps->speedMin = ps->speedMax = 0;
    ps->gravity = {0, 0};
    ps->startSize = ps->endSize = 0.6f;
    ps->startColor = ps->endColor = Color(0, 0, 1);
    ps->lifetime = 5;
    // Comes after the settings because the burst exists as soon as this returns, as the next check
    // shows.
    ps->Play();
    ASSERT_EQ(ps->Particles().size(), 1u);

    RgbaImage f = canvas.Render();
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {-1, 0}), Green));
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {0, 1}), Green));
    // The line ends at x = -2 and is 0.1 to either side of its centre. A flat end would stop at
    // -2; a round one reaches -2.1 and covers this point.
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {-2.05f, 0}), Green)) << "round cap";
    // 0.14 is just past the half width of 0.1, so the green has ended and the darker stroke
    // beneath shows. By 0.3 the white background is back.
    Rgba8 edge = canvas.AtWorld(f, {-1, 0.14f});
    EXPECT_LT(edge.r, 160) << "dark under-stroke beside the line";
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {-1, 0.3f}), White));
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {1.5f, -1.5f}), Blue)) << "particle";
    // A diameter of 0.6 puts the particle's top at -1.5 + 0.3 = -1.2, below this point. Read as a
    // radius, it would reach -0.9 and cover it.
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {1.5f, -1.1f}), White)) << "particle size is its diameter";
}

// Counts matches instead of testing single points, since the exact pixels of a glyph are not
// known. The right and bottom limits are excluded, so (60, 80) to (156, 104) is 96 x 24 pixels.
// Nothing is clamped: callers must keep the rectangle inside the image.
int CountPixels(const RgbaImage& f, int x0, int y0, int x1, int y1, Rgba8 colour) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += SameColour(f.At(x, y), colour, 8) ? 1 : 0;
    return n;
}

TEST(SceneRendererUi, CanvasContentDrawsInReferenceUnitsOverTheWorld) {
    engine::Resources::SetRoot(DD_ASSETS_DIR);
    // 216 x 384 is a fifth of the 1080 x 1920 reference: one reference unit is 0.2 pixels.
    SceneCanvas canvas(Color::Black(), 216, 384);
    // Larger than the whole view, which is 5 units high, so every pixel is green unless the UI
    // covers it.
    AddBox(canvas.scene, {0, 0}, {20, 20}, Color(0, 1, 0), "Foreground", 50);
    engine::Object* ui = canvas.scene.CreateObject("UI");
    ui->AddComponent<gui::CanvasScaler>();
    engine::Object* label = canvas.scene.CreateObject("Label", ui);
    // 500 reference units are 100 pixels, and up in the scene is a smaller y on screen: 192 - 100
    // = 92. The 100-unit font is about 20 pixels high, which fits the rows 80 to 104 searched
    // below.
    label->GetTransform().SetLocalPosition({0, 500});
    auto* text = label->AddComponent<gui::Text>();
    text->text = "Level 1";
    text->fontSize = 100;
    engine::Object* panel = canvas.scene.CreateObject("Panel", ui);
    panel->GetTransform().SetLocalPosition({0, -500});
    panel->AddComponent<ShapeRenderer>()->size = {200, 200};
    panel->GetComponent<ShapeRenderer>()->fill = Color(1, 0, 0);

    RgbaImage f = canvas.Render();
    // Centre (108, 192); the label sits 100 pixels above it, the panel 100 below, 40 pixels wide.
    EXPECT_GT(CountPixels(f, 60, 80, 156, 104, White), 30) << "label text";
    EXPECT_TRUE(SameColour(f.At(108, 292), Red));
    // The panel's half width is 20 pixels, so 17 is still inside even at the corner and 23 is
    // outside.
    EXPECT_TRUE(SameColour(f.At(108 + 17, 292 + 17), Red));
    EXPECT_TRUE(SameColour(f.At(108 + 23, 292), Green)) << "the panel is 200 reference units wide";

    label->SetActive(false);
    // Searching the same rectangle again also shows that the white found earlier came from the
    // label and nothing else.
    EXPECT_EQ(CountPixels(canvas.Render(), 60, 80, 156, 104, White), 0) << "inactive text is not drawn";
}

TEST(SceneRendererOverlay, ShowsPhysicsShapesAndTimesOnlyWhenOn) {
    engine::Resources::SetRoot(DD_ASSETS_DIR);
    SceneCanvas canvas(Color::White());
    canvas.scene.Extension<physics::PhysicsWorld>();
    engine::Object* crate = canvas.scene.CreateObject("Crate");
    crate->GetTransform().SetPosition({1, 0});
    // The crate has a collider but nothing that draws it, so any change of colour at its place
    // must come from the overlay. It spans x 0.5 to 1.5.
    crate->AddComponent<physics::BoxCollider2D>()->SetSize({1, 1});

    RgbaImage off = canvas.Render();
    EXPECT_TRUE(SameColour(canvas.AtWorld(off, {1, 0}), White));
    EXPECT_TRUE(SameColour(off.At(3, 3), White));

    canvas.sceneRenderer.SetDebugOverlay(true);
    canvas.sceneRenderer.SetFrameStats(16.7f, 0.04f);
    RgbaImage on = canvas.Render();
    EXPECT_FALSE(SameColour(canvas.AtWorld(on, {1, 0}), White, 4)) << "see-through fill";
    Rgba8 edge = canvas.AtWorld(on, {1.5f, 0});
    // Takes the darkest channel because a coloured edge may keep another channel near 255.
    EXPECT_LT(std::min({edge.r, edge.g, edge.b}), 200) << "solid edge on the collider's outline";
    EXPECT_LT(on.At(3, 3).r, 160) << "the stats panel at the top left";
    // The text colour can be told from the white background: its blue of 222 is 33 below 255, well
    // past the tolerance of 8 in CountPixels.
    EXPECT_GT(CountPixels(on, 0, 0, 200, 30, {244, 241, 222, 255}), 20) << "stats text";
}

}  // namespace
}  // namespace render
