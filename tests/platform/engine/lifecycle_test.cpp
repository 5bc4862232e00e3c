/*
 * Checks the order in which component hooks run, how activity passes down the object tree, when
 * destruction takes effect, how fixed steps and world transforms are worked out, and what happens
 * to systems added mid-step. Probe writes each hook call as label and hook name into one shared
 * list, which LifecycleTest clears before a test and the tests clear again between phases. They
 * act on a Scene, tick it and compare the list, so a missing call shows as well as a surplus one.
 * Hooks that run inside AddComponent are logged before AddProbe can set the label, under the
 * default p.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Probe : public Component {
public:
    std::string label = "p";

protected:
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void FixedUpdate() override { calls.push_back(label + ".Fixed"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

// On an inactive object Awake waits, so there the label is in place before the first hook runs and
// the list shows it.
Probe* AddProbe(Object* o, std::string label) {
    Probe* p = o->AddComponent<Probe>();
    p->label = std::move(label);  // Awake already ran with the default label; tests clear first
    return p;
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Scene scene;
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    Object* o = scene.CreateObject("A");
    AddProbe(o, "a");
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    calls.clear();
    scene.Tick(0.02f);  // exactly one fixed step
    // Start waits for the first tick and comes before the fixed step, which comes before Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Fixed", "a.Update"}));
}

TEST_F(LifecycleTest, DeactivationCascadesAndWakesLazily) {
    Object* parent = scene.CreateObject("Parent");
    Object* child = scene.CreateObject("Child", parent);
    parent->SetActive(false);
    AddProbe(child, "c");
    EXPECT_TRUE(calls.empty()) << "an inactive object does not wake";
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Waking is put off until the object is first active; the next switch-off gives OnDisable
    // alone.
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
    calls.clear();
    scene.Tick(1.0f / 60);
    EXPECT_TRUE(calls.empty()) << "no Update while inactive";
}

// The activity below an object follows every move of the tree, not only SetActive on it.
TEST_F(LifecycleTest, ActivityFollowsTheTreeThroughMoves) {
    Object* on = scene.CreateObject("On");
    Object* off = scene.CreateObject("Off");
    off->SetActive(false);
    Object* branch = scene.CreateObject("Branch", on);
    Object* leaf = scene.CreateObject("Leaf", branch);
    AddProbe(leaf, "l");
    calls.clear();

    branch->SetParent(off);
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "moved under an inactive parent";
    EXPECT_EQ(calls, (std::vector<std::string>{"l.OnDisable"}));
    calls.clear();
    off->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy()) << "its new parent switched on";
    off->SetActive(false);
    branch->SetParent(nullptr);
    EXPECT_TRUE(leaf->ActiveInHierarchy()) << "taken out to the top";
    branch->SetActive(false);
    branch->SetParent(on);
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "its own switch still counts under an active parent";
    Object* late = scene.CreateObject("Late", branch);
    EXPECT_FALSE(late->ActiveInHierarchy()) << "born under an inactive parent";
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    Object* parent = scene.CreateObject("Parent");
    Object* child = scene.CreateObject("Child", parent);
    AddProbe(child, "c");
    Ref<Object> childRef = child;
    // Two ticks of 0.005 s make 0.01 s, half a fixed step, so no Fixed entry gets into the list.
    // This first one also gets Start out of the way.
    scene.Tick(0.005f);  // short frames: no physics step in this test
    calls.clear();
    scene.Destroy(parent);
    EXPECT_TRUE(childRef) << "still there until the frame ends";
    EXPECT_FALSE(child->ActiveInHierarchy()) << "but switched off at once";
    EXPECT_EQ(scene.FindObject("Child"), nullptr);
    scene.Tick(0.005f);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"})) << "no Update while it waits";
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    Object* o = scene.CreateObject("A");
    AddProbe(o, "a");
    scene.Tick(0);  // Start
    calls.clear();
    for (int i = 0; i < 60; ++i) scene.Tick(1.0f / 60);  // one second
    // 1 s in steps of 0.02 s gives 50, against 60 updates.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Fixed"), 50);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Update"), 60);
    scene.GetClock().timeScale = 0;
    calls.clear();
    scene.Tick(1.0f / 60);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Fixed"), 0) << "paused time runs no physics steps";
}

TEST(TransformTest, WorldValuesFollowTheParentChain) {
    Scene scene;
    Object* parent = scene.CreateObject("P");
    Object* child = scene.CreateObject("C", parent);
    parent->GetTransform().SetLocalPosition({1, 2, 0});
    parent->GetTransform().SetLocalRotation(90);
    parent->GetTransform().SetLocalScale({2, 2, 1});
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // The offset (1, 0) is scaled by 2, turned a quarter to (0, 2) and added to the parent's (1,
    // 2), giving (1, 4).
    Vec3 p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_FLOAT_EQ(child->GetTransform().Rotation(), 90);

    // A world position is turned back into a local one through the parent: (5, 5) less (1, 2) is
    // (4, 3), turned back a quarter (3, -4), halved (1.5, -2).
    child->GetTransform().SetPosition({5, 5, 0});
    Vec3 q = child->GetTransform().Position();
    EXPECT_NEAR(q.x, 5, 1e-5);
    EXPECT_NEAR(q.y, 5, 1e-5);

    // Re-parenting keeps the world pose.
    child->SetParent(nullptr);
    // With no parent, local and world are the same, so the child now holds the rotation of 90 and
    // the scale of 2 that came from its former parent.
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 5, 1e-5);
    EXPECT_NEAR(child->GetTransform().LocalRotation(), 90, 1e-5);
    EXPECT_NEAR(child->GetTransform().LocalScale().x, 2, 1e-5);

    // Facing is the sign of the x scale; the size of 2 is kept.
    child->GetTransform().SetFacing(-1);
    EXPECT_FLOAT_EQ(child->GetTransform().LocalScale().x, -2);
    EXPECT_FLOAT_EQ(child->GetTransform().Facing(), -1);
}

TEST(ComponentLookupTest, ChildrenAndParents) {
    Scene scene;
    Object* root = scene.CreateObject("Root");
    Object* mid = scene.CreateObject("Mid", root);
    Object* leaf = scene.CreateObject("Leaf", mid);
    Probe* p = leaf->AddComponent<Probe>();
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), p);
    EXPECT_EQ(root->Find("Mid/Leaf"), leaf);
    EXPECT_EQ(root->Find("Mid/None"), nullptr);
    // The search upwards begins at the object itself: the probe sits on leaf.
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), p);
    mid->SetActive(false);
    // Components under an inactive object are passed over unless the flag asks for them.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), p);
}

namespace {
struct CountingSystem : System {
    int steps = 0;
    void FixedStep(Scene&, float) override { ++steps; }
};
// Each step adds eight systems. The scene is given raw pointers, so the systems are held through
// unique_ptr: their addresses stay the same while the vector grows.
struct SpawningSystem : System {
    std::vector<std::unique_ptr<CountingSystem>> made;
    void FixedStep(Scene& scene, float) override {
        // Enough new systems to make the scene's list grow while it is being walked.
        for (int i = 0; i < 8; ++i) {
            made.push_back(std::make_unique<CountingSystem>());
            scene.AddSystem(made.back().get());
        }
    }
};
}  // namespace

TEST(SystemTest, ASystemMayAddSystemsWhileTheSceneRunsThem) {
    Scene scene;
    SpawningSystem spawner;
    scene.AddSystem(&spawner);
    scene.Tick(0.02f);
    ASSERT_EQ(spawner.made.size(), 8u);
    EXPECT_EQ(spawner.made.front()->steps, 0) << "a system added during a phase joins from the next one";
    scene.Tick(0.02f);
    EXPECT_EQ(spawner.made.front()->steps, 1);
    // The second step made eight more, so 16 are removed here, before spawner, which owns them, is
    // destroyed ahead of the scene.
    for (auto& s : spawner.made) scene.RemoveSystem(s.get());
    scene.RemoveSystem(&spawner);
}
