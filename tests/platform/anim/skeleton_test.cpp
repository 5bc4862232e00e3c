// Skeleton instances: world transforms down a bone chain, attachments changed by the game, and what a
// renderer is handed.

#include "platform/anim/skeleton.h"

#include <gtest/gtest.h>

#include <vector>

#include "load_for_test.h"
#include "platform/engine/log.h"

namespace anim {
namespace {

constexpr float Tolerance = 1e-5f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
}

// Angles compare round the circle: 180 and -180 are one direction.
void ExpectAngle(float actual, float expected) {
    EXPECT_NEAR(WrapDegrees(actual - expected), 0.0f, 1e-4f) << actual;
}

// A root turned a quarter, a child stretched along its length, and a grandchild mirrored and turned back:
// the chain that shows whether rotation and scale compose in the right order.
const char* const Chain = R"({"bones": [
  {"name": "root", "x": 1, "rotation": 90},
  {"name": "upper", "parent": "root", "x": 2, "scaleX": 2},
  {"name": "lower", "parent": "upper", "x": 1, "rotation": -90, "scaleX": -1}
]})";

TEST(Skeleton, WorldTransformsComposeDownTheChain) {
    Skeleton skeleton(LoadForTest(Chain));
    const Bone& root = *skeleton.FindBone("root");
    const Bone& upper = *skeleton.FindBone("upper");
    const Bone& lower = *skeleton.FindBone("lower");

    ExpectNear(root.WorldPosition(), {1, 0});
    ExpectAngle(root.WorldRotationX(), 90);

    // The parent's quarter turn carries the child's offset from +x to +y; its stretch stays its own.
    ExpectNear(upper.WorldPosition(), {1, 2});
    ExpectAngle(upper.WorldRotationX(), 90);
    EXPECT_NEAR(upper.WorldScaleX(), 2, Tolerance);
    EXPECT_NEAR(upper.WorldScaleY(), 1, Tolerance);

    // The parent's stretch (2 along its x, which points up) doubles the offset; the mirror flips the x axis
    // while the y axis, stretched by the parent, points up: X and Y rotations are no longer 90 apart.
    ExpectNear(lower.WorldPosition(), {1, 4});
    ExpectAngle(lower.WorldRotationX(), 180);
    ExpectAngle(lower.WorldRotationY(), 90);
    EXPECT_NEAR(lower.WorldScaleX(), 1, Tolerance);
    EXPECT_NEAR(lower.WorldScaleY(), 2, Tolerance);

    const Vec2 tip = lower.LocalToWorld({1, 0});
    ExpectNear(tip, {0, 4});
    ExpectNear(lower.WorldToLocal(tip), {1, 0});
}

TEST(Skeleton, LocalChangesAndTheRootTransformShowAfterUpdate) {
    Skeleton skeleton(LoadForTest(Chain));
    Bone& root = *skeleton.FindBone("root");
    root.Local().rotation = 0;
    ExpectNear(skeleton.FindBone("upper")->WorldPosition(), {1, 2});  // not yet updated

    skeleton.SetRootTransform(engine::Affine2::Trs({10, 5}, 0, {-1, 1}));  // a scene object facing left
    skeleton.UpdateWorldTransform();
    ExpectNear(root.WorldPosition(), {9, 5});
    ExpectNear(skeleton.FindBone("upper")->WorldPosition(), {7, 5});

    skeleton.SetToSetupPose();
    EXPECT_FLOAT_EQ(root.Local().rotation, 90);
    EXPECT_EQ(skeleton.FindBone("no such bone"), nullptr);
}

TEST(Skeleton, GameRemovesAndRestoresAttachmentsByName) {
    Skeleton skeleton(LoadFixture());
    Slot& head = *skeleton.FindSlot("head");
    ASSERT_NE(head.GetAttachment(), nullptr);
    EXPECT_EQ(head.GetAttachment()->name, "head");

    EXPECT_TRUE(skeleton.SetAttachment("head", nullptr));
    EXPECT_EQ(head.GetAttachment(), nullptr);
    EXPECT_TRUE(skeleton.SetAttachment("head", "head_hurt"));
    EXPECT_EQ(head.GetAttachment()->name, "head_hurt");

    // Content faults leave the slot as it was and say so.
    engine::LogCapture log;
    EXPECT_FALSE(skeleton.SetAttachment("head", "bow"));  // another slot's attachment
    EXPECT_FALSE(skeleton.SetAttachment("tail", nullptr));
    EXPECT_EQ(head.GetAttachment()->name, "head_hurt");
    EXPECT_EQ(log.Lines().size(), 2u);

    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(head.GetAttachment()->name, "head");
}

TEST(Skeleton, DrawItemsFollowDrawOrderWithTintTimesSlotColour) {
    auto data = LoadForTest(R"({"bones": [{"name": "root", "x": 3}],
      "slots": [
        {"name": "back", "bone": "root", "attachment": "a", "color": [1, 0.5, 1, 1],
         "attachments": {"a": {"type": "circle"}}},
        {"name": "empty", "bone": "root"},
        {"name": "front", "bone": "root", "attachment": "b", "color": [1, 1, 1, 0],
         "attachments": {"b": {"type": "circle"}}}
      ]})");
    Skeleton skeleton(data);
    EXPECT_EQ(skeleton.GetColor(), Color::White());
    skeleton.SetColor({0.5f, 1.0f, 1.0f, 1.0f});
    skeleton.SetAlpha(0.5f);

    std::vector<DrawItem> items;
    skeleton.CollectDrawItems(items);
    // The empty slot shows nothing and the fully transparent one is left out.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].slot->Name(), "back");
    EXPECT_EQ(items[0].attachment->name, "a");
    EXPECT_EQ(items[0].color, (Color{0.5f, 0.5f, 1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(items[0].transform->tx, 3.0f);

    skeleton.FindSlot("front")->SetColor(Color::White());
    skeleton.CollectDrawItems(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].slot->Name(), "front");

    skeleton.SetAlpha(0.0f);  // an invisible start: nothing is drawn until the alpha comes back
    skeleton.CollectDrawItems(items);
    EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace anim
