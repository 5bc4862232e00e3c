#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/scene.h"

using namespace engine;

namespace {

// The direction the object's own +x axis really points at, read from the matrix it is drawn with.
float DrawnAngle(const Transform& t) {
    Affine2 m = t.WorldMatrix();
    Vec2 x = m.ApplyVector({1, 0});
    float sx = t.LossyScale().x;
    return std::atan2(x.y * sx, x.x * sx) * Rad2Deg;  // a mirrored object's +x is its facing
}

float Wrap(float deg) {
    return std::remainder(deg, 360.0f);
}

}  // namespace

// An archer facing left holds an arrow that faces left too (two mirrors); a zombie facing left
// carries an arrow stuck in it (one mirror); parents may be turned as well.
TEST(TransformTest, WorldRotationUnderMirroredParentsIsRightAndRoundTrips) {
    struct Case {
        const char* what;
        float parentScaleX, parentRotation, childScaleX, world;
    };
    const Case cases[] = {
        {"archer left, arrow left", -1, 0, -1, 120},  {"archer left, arrow right", -1, 0, 1, 120},
        {"zombie left, turned", -1, 30, 1, -45},      {"plain parent, turned", 1, 30, 1, 75},
        {"mirrored and double size", -2, 10, 1, 160},
    };
    for (const Case& c : cases) {
        Scene scene;
        Object* parent = scene.CreateObject("P");
        Object* mid = scene.CreateObject("Mid", parent);
        Object* child = scene.CreateObject("C", mid);
        parent->GetTransform().SetLocalScale({c.parentScaleX, std::fabs(c.parentScaleX), 1});
        parent->GetTransform().SetLocalRotation(c.parentRotation);
        child->GetTransform().SetLocalScale({c.childScaleX, 1, 1});
        child->GetTransform().SetRotation(c.world);
        EXPECT_NEAR(Wrap(child->GetTransform().Rotation() - c.world), 0, 1e-3) << c.what;
        float drawn = DrawnAngle(child->GetTransform());
        EXPECT_NEAR(Wrap(drawn - c.world), 0, 1e-3) << c.what << ": drawn at " << drawn;

        // Re-parenting keeps what is drawn.
        child->SetParent(nullptr, true);
        EXPECT_NEAR(Wrap(DrawnAngle(child->GetTransform()) - c.world), 0, 1e-3) << c.what << " unparented";
        child->SetParent(mid, true);
        EXPECT_NEAR(Wrap(DrawnAngle(child->GetTransform()) - c.world), 0, 1e-3) << c.what << " parented again";
    }
}
