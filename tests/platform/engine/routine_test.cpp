/*
 * Starts coroutines on a component and checks in which frame each wait ends, and that a host that
 * goes inactive or is destroyed takes its routines with it. Progress shows through a counter or a
 * list owned by the test, which the routines reach by reference. Scenes are ticked with fixed
 * frame lengths, so the frame in which a wait falls due can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/engine/scene.h"

using namespace engine;

namespace {

class Host : public Component {};

// The coroutine keeps a reference and not a copy, so the counter must outlive the routine. It goes
// up only if the wait ran to its end.
Routine Count(int& counter, float wait) {
    co_await WaitSeconds(wait);
    ++counter;
}

Routine Chain(std::vector<int>& order) {
    order.push_back(1);
    co_await NextFrame();
    order.push_back(2);
    co_await [](std::vector<int>& o) -> Routine {
        o.push_back(3);
        co_await NextFrame();
        o.push_back(4);
    }(order);
    order.push_back(5);
    co_await EndOfFrame();
    order.push_back(6);
}

}  // namespace

TEST(RoutineTest, ZeroWaitRunsOnALaterFrame) {
    Scene scene;
    Host* host = scene.CreateObject("H")->AddComponent<Host>();
    int n = 0;
    host->StartRoutine(Count(n, 0));
    // Even a wait of zero suspends, so nothing is counted inside StartRoutine.
    EXPECT_EQ(n, 0);
    scene.Tick(1.0f / 60);
    EXPECT_EQ(n, 1);
}

TEST(RoutineTest, WaitsInGameTime) {
    Scene scene;
    Host* host = scene.CreateObject("H")->AddComponent<Host>();
    int n = 0;
    host->StartRoutine(Count(n, 1.0f));
    // 59 frames of 1/60 s make about 0.983 s, short of the wait; the 60th completes it, and
    // rounding must not push that to a 61st.
    scene.RunFrames(59, 1.0f / 60);
    EXPECT_EQ(n, 0);
    scene.Tick(1.0f / 60);
    EXPECT_EQ(n, 1);

    // Paused game time holds a game-time wait.
    host->StartRoutine(Count(n, 0.1f));
    scene.GetClock().timeScale = 0;
    scene.RunFrames(30, 1.0f / 60);
    EXPECT_EQ(n, 1);
}

TEST(RoutineTest, DeactivatingOrDestroyingTheHostCancels) {
    Scene scene;
    Object* a = scene.CreateObject("A");
    Object* b = scene.CreateObject("B");
    int n = 0;
    a->AddComponent<Host>()->StartRoutine(Count(n, 0.5f));
    b->AddComponent<Host>()->StartRoutine(Count(n, 0.5f));
    a->SetActive(false);
    scene.Destroy(b);
    scene.RunFrames(60, 1.0f / 60);
    // Switching the host on again must not revive the cancelled wait; 60 more frames are twice its
    // 0.5 s.
    a->SetActive(true);
    scene.RunFrames(60, 1.0f / 60);
    EXPECT_EQ(n, 0);
}

TEST(RoutineTest, NestedRoutinesAndEndOfFrame) {
    Scene scene;
    Host* host = scene.CreateObject("H")->AddComponent<Host>();
    std::vector<int> order;
    host->StartRoutine(Chain(order));
    EXPECT_EQ(order, (std::vector<int>{1}));
    scene.Tick(1.0f / 60);
    // StartRoutine ran the body up to its first wait, giving 1. This tick gives 2 and enters the
    // nested routine at once, giving 3.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    scene.Tick(1.0f / 60);
    // When the nested routine ends, its caller goes on in the same frame, and the end-of-frame
    // wait is met within that tick too.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(host->HasRoutines());
}

TEST(RoutineTest, ARoutineMayDeactivateItsOwnHost) {
    Scene scene;
    Object* o = scene.CreateObject("H");
    Host* host = o->AddComponent<Host>();
    int after = 0;
    // Data comes in as parameters and not captures: the closure dies with this statement, while
    // parameters live on in the suspended coroutine.
    host->StartRoutine([](Object* self, int& a) -> Routine {
        co_await NextFrame();
        self->SetActive(false);
        co_await NextFrame();
        ++a;  // must never run: the host went inactive
    }(o, after));
    scene.RunFrames(5, 1.0f / 60);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(host->HasRoutines());
}

namespace {

// Stands in for the game controller: in the frame the old level's delay is due, it destroys the
// level and builds a fresh one before the routines of that frame run.
class Reloader : public Component {
public:
    Ref<Object> level;
    // Must be set before MakeLevel, which dereferences it.
    int* fired = nullptr;
    float reloadAt = 0;
    Object* MakeLevel() {
        Object* l = GetScene().CreateObject("Level");
        l->AddComponent<Host>()->StartRoutine(Count(*fired, 1.0f));  // the win delay
        return l;
    }

protected:
    void Update() override {
        // Zero or less means no reload is pending. The 1e-6 lets a clock a hair below the due time
        // count as due.
        if (reloadAt <= 0 || Time().time + 1e-6 < reloadAt) return;
        reloadAt = 0;
        GetScene().Destroy(level.Get());
        level = MakeLevel();
    }
};

}  // namespace

TEST(RoutineTest, ALevelReloadedInTheFrameItsDelayIsDueDoesNotRunTheDelay) {
    Scene scene;
    int fired = 0;
    auto* reloader = scene.CreateObject("Controller")->AddComponent<Reloader>();
    reloader->fired = &fired;
    reloader->level = reloader->MakeLevel();
    scene.Tick(0);
    // Frames of 0.25 s: the delay started at 0 is due in the frame that ends at 1.0.
    reloader->reloadAt = 1.0f;
    for (int i = 0; i < 4; ++i) scene.Tick(0.25f);
    EXPECT_EQ(fired, 0) << "the destroyed level's delay ran in its last frame";
    // The fresh delay starts at 1.0, so these frames end at 1.75 and the next one reaches 2.0,
    // where exactly one delay fires.
    for (int i = 0; i < 3; ++i) scene.Tick(0.25f);
    EXPECT_EQ(fired, 0) << "the fresh level's own delay is not due yet";
    scene.Tick(0.25f);
    EXPECT_EQ(fired, 1);
}
