// Programmer errors at the engine's boundary stop the program with the reason, in every build.
#include <gtest/gtest.h>

#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

using namespace engine;

namespace {

struct First : Component {
    static void Fields(FieldList<First>&) {}
};
struct Second : Component {
    static void Fields(FieldList<Second>&) {}
};

}  // namespace

TEST(CheckDeathTest, ChildIndexOutOfRange) {
    Scene scene;
    Object* parent = scene.CreateObject("Parent");
    scene.CreateObject("Only", parent);
    EXPECT_EQ(parent->Child(0)->Name(), "Only");
    EXPECT_DEATH(parent->Child(1), "child index out of range");
}

TEST(CheckDeathTest, DeadRefDereferenced) {
    Scene scene;
    Object* obj = scene.CreateObject("Gone");
    Ref<Object> ref(obj);
    EXPECT_EQ(ref->Name(), "Gone");
    scene.DestroyImmediate(obj);
    EXPECT_FALSE(ref);  // asking is fine
    EXPECT_DEATH(ref->Name(), "Ref whose object is gone");
    EXPECT_DEATH(*ref, "Ref whose object is gone");
}

TEST(CheckDeathTest, TwoTypesUnderOneName) {
    Registry& registry = Registry::Instance();
    registry.Register<First>("CheckTestType");
    registry.Register<First>("CheckTestType");  // the same type again is harmless
    EXPECT_DEATH(registry.Register<Second>("CheckTestType"), "two component types registered as 'CheckTestType'");
}
