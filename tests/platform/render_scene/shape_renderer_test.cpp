// ShapeRenderer: where each shape lands through its object's transform, its paint, and its data.
#include "platform/render/shape_renderer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "scene_canvas.h"

namespace render {
namespace {
using engine::Color;
using engine::Vec2;

// Renders shapes through a SceneCanvas and samples points just inside and just outside the edges
// they should have. The first test sets fields in code and varies the object's transform and the
// camera; the others load components from JSON, which also exercises parsing and error reports.
// World points become pixels through the renderer's own view, at 40 pixels a unit. Moving or
// resizing a shape means working out its sample points again.
TEST(ShapeRendererDraw, BoxFollowsPositionRotationMirroringAndCamera) {
    struct Case {
        const char* name;
        Vec2 scale;
        float rotation;
        Vec2 camera;
        Vec2 inside, outside;  // world points
    };
    // A 2 x 1 box offset half a unit to the right of an object at (0.5, 0.5): x 0..2, y 0..1.
    const Case cases[] = {
        {"plain", {1, 1}, 0, {0, 0}, {1.8f, 0.8f}, {-0.2f, 0.5f}},
        {"mirrored: the offset flips to the left", {-1, 1}, 0, {0, 0}, {-0.8f, 0.5f}, {1.8f, 0.5f}},
        {"scaled", {0.5f, 2}, 0, {0, 0}, {1.1f, 1.3f}, {1.8f, 0.5f}},
        {"turned a quarter: the box stands up", {1, 1}, 90, {0, 0}, {0.5f, 1.8f}, {1.8f, 0.5f}},
        {"the camera moved right: the box moves left on screen", {1, 1}, 0, {1, 0}, {1.8f, 0.8f}, {-0.2f, 0.5f}},
    };
    // Scale and rotation act on the offset as well as the size. Mirrored, the centre moves to x =
    // 0.5 - 0.5 = 0 and the box covers -1 to 1. Scaled, the centre is 0.75 and the box covers x
    // 0.25 to 1.25, y -0.5 to 1.5. Turned, the offset points up, giving x 0 to 1, y 0 to 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneCanvas canvas;
        canvas.camera->GetTransform().SetPosition({c.camera.x, c.camera.y, -10});
        engine::Object* o = canvas.scene.CreateObject("Box");
        o->GetTransform().SetPosition({0.5f, 0.5f});
        o->GetTransform().SetLocalScale({c.scale.x, c.scale.y, 1});
        o->GetTransform().SetLocalRotation(c.rotation);
        auto* shape = o->AddComponent<ShapeRenderer>();
        shape->size = {2, 1};
        shape->offset = {0.5f, 0};
        shape->fill = Color(1, 0, 0);
        RgbaImage frame = canvas.Render();
        EXPECT_TRUE(SameColour(canvas.AtWorld(frame, c.inside), Red));
        EXPECT_TRUE(SameColour(canvas.AtWorld(frame, c.outside), Black));
        // Screen position really follows the camera: world (1.8, 0.8) is 0.8 units right of the
        // centre when the camera sits at x = 1.
        if (c.camera.x != 0) {
            // Uses plain pixel numbers, where AtWorld would ask the view: 0.8 x 40 = 32 pixels
            // right of and above the centre. The extra 2 each way stay inside the box, whose right
            // edge is at pixel 140 and top at 60.
            EXPECT_TRUE(SameColour(frame.At(100 + 32 + 2, 100 - 32 + 2), Red));
        }
    }
}

TEST(ShapeRendererDraw, EveryKindFromDataWithGradientAndOutline) {
    SceneCanvas canvas;
    // Four shapes, one in each quarter of the view, so that none covers another's sample points.
    // Colours come both as hex strings and as number arrays to cover both forms.
    auto doc = nlohmann::ordered_json::parse(R"({"version": 1, "root": {"name": "Shapes", "children": [
        {"name": "Circle", "position": [-1.5, 1.5], "components": [
            {"type": "ShapeRenderer", "shape": "circle", "radius": 0.5, "fill": "#0000ff"}]},
        {"name": "Capsule", "position": [1.5, 1.5], "components": [
            {"type": "ShapeRenderer", "shape": "capsule", "size": [0.4, 1.6], "fill": [0, 1, 0]}]},
        {"name": "Notch", "position": [-1.5, -1.5], "components": [
            {"type": "ShapeRenderer", "shape": "polygon", "offset": [0.1, 0], "fill": "#ff0000",
             "points": [[-0.8, -0.8], [0.8, -0.8], [0.8, 0.8], [0, 0], [-0.8, 0.8]]}]},
        {"name": "Tile", "position": [1.5, -1.5], "components": [
            {"type": "ShapeRenderer", "shape": "roundedRect", "size": [1.6, 1.6], "radius": 0.5,
             "fill": "#ff0000", "fillBottom": "#0000ff", "outline": "#ffffff", "outlineWidth": 0.1}]}
    ]}})");
    ASSERT_NE(canvas.scene.InstantiateJson(doc, nullptr, "test"), nullptr);
    RgbaImage f = canvas.Render();

    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {-1.5f, 1.5f}), Blue));
    // 0.6 from the centre, just beyond the radius of 0.5.
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {-1.5f, 2.1f}), Black)) << "circle radius";
    // Vertical, since the height is the longer side: reaches 0.8 up and down, 0.2 across.
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {1.5f, 2.2f}), Green));
    // 0.3 from the capsule's axis, outside its half width of 0.2.
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {1.8f, 1.5f}), Black));
    // The concave notch stays open, and the offset shifts the whole outline.
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {-1.4f, -2.0f}), Red));
    // Relative to the shifted polygon this is (0, 0.6), straight above the dent whose lowest point
    // is (0, 0). Filling the outline as if it were convex would paint it red.
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {-1.4f, -0.9f}), Black)) << "inside the notch";
    // With the offset the right edge is at -1.5 + 0.1 + 0.8 = -0.6, which takes in this point;
    // without it the edge would be at -0.7.
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {-0.65f, -1.5f}), Red)) << "right edge moved by the offset";
    // Gradient from red at the top to blue at the bottom; white outline; a round corner.
    Rgba8 top = canvas.AtWorld(f, {1.5f, -0.85f}), bottom = canvas.AtWorld(f, {1.5f, -2.15f});
    // The tile runs from y -0.7 down to -2.3, so this sample is 0.15 / 1.6, about 9%, of the way
    // down, and an even blend leaves red near 231. The bottom sample mirrors it for blue.
    EXPECT_GT(top.r, 200);
    EXPECT_GT(bottom.b, 200);
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {1.5f, -0.7f}), White)) << "outline on the top edge";
    // The corner's arc is centred on (1.8, -1.2), and this point is about 0.64 from it, beyond the
    // radius of 0.5 and the outline. A square corner would cover it.
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {2.25f, -0.75f}), Black)) << "the corner is cut round";
}

TEST(ShapeRendererDraw, BadDataIsReportedAndDrawsNothing) {
    SceneCanvas canvas;
    engine::LogCapture log;
    auto doc = nlohmann::ordered_json::parse(R"({"version": 1, "root": {"name": "Bad", "components": [
        {"type": "ShapeRenderer", "shape": "star", "fill": "#ff0000"}]}})");
    ASSERT_NE(canvas.scene.InstantiateJson(doc, nullptr, "test"), nullptr);
    RgbaImage f = canvas.Render();
    // A second frame, so that a report made on every draw would be counted twice below.
    canvas.Render();
    EXPECT_TRUE(SameColour(canvas.AtWorld(f, {0, 0}), Black));
    int reports = 0;
    for (const std::string& line : log.Lines()) reports += line.find("SHAPE: 'Bad' has an unknown shape 'star'") == 0;
    EXPECT_EQ(reports, 1) << "once, not every frame";

    // Drops the first object's lines so that the search below sees only what loading the second
    // one logged.
    log.Clear();
    auto wrongType = nlohmann::ordered_json::parse(R"({"version": 1, "root": {"name": "Worse", "components": [
        {"type": "ShapeRenderer", "size": "big", "fillBottom": null}]}})");
    canvas.scene.InstantiateJson(wrongType, nullptr, "test");
    bool sizeReported = false, nullReported = false;
    for (const std::string& line : log.Lines()) {
        sizeReported = sizeReported || line.find("'size' has the wrong type") != std::string::npos;
        // Looks for any mention of the key, whatever the wording, since null must cause no
        // complaint at all.
        nullReported = nullReported || line.find("fillBottom") != std::string::npos;
    }
    EXPECT_TRUE(sizeReported);
    EXPECT_FALSE(nullReported) << "null is how data says 'no gradient'";
}

}  // namespace
}  // namespace render
