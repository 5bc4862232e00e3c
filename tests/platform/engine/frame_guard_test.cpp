// The frame loop's last resort and the log's one-line rule: a hook that throws is one error line
// and the frame goes on for everyone else; a line never carries a raw control character.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/system.h"

namespace engine {
namespace {

// Counter adds to this from its hook; each test sets it to 0 before its first tick, as the count
// outlives a scene.
int updates = 0;

class Thrower : public Component {
protected:
    void Start() override { throw std::runtime_error("no start"); }
    void Update() override { throw std::runtime_error("disk full"); }
};

class Counter : public Component {
protected:
    void Update() override { ++updates; }
};

TEST(FrameGuard, AHookThatThrowsIsOneErrorLineAndTheFrameGoesOn) {
    LogCapture log;
    Scene scene;
    scene.CreateObject("Broken")->AddComponent<Thrower>();
    scene.CreateObject("Fine")->AddComponent<Counter>();
    updates = 0;
    scene.Tick(1 / 60.0f);
    scene.Tick(1 / 60.0f);
    EXPECT_EQ(updates, 2) << "the component after the broken one still runs";
    // Start is not tried again after it throws, while Update still runs on the same component in
    // each of the two ticks: one line against two.
    EXPECT_EQ(log.Count("ENGINE: a component of 'Broken' in Start ended by exception: no start"), 1);
    EXPECT_EQ(log.Count("ENGINE: a component of 'Broken' in Update ended by exception: disk full"), 2);
}

class ThrowingSystem : public System {
public:
    void LateFrame(Scene&) override { throw std::runtime_error("tween end"); }
};

TEST(FrameGuard, ASystemThatThrowsIsOneErrorLineAndTheFrameGoesOn) {
    LogCapture log;
    Scene scene;
    ThrowingSystem system;
    scene.AddSystem(&system);
    scene.CreateObject("Fine")->AddComponent<Counter>();
    updates = 0;
    scene.Tick(1 / 60.0f);
    scene.Tick(1 / 60.0f);
    // The system lives on this stack and is destroyed before the scene, which was declared
    // earlier, so it is taken out first.
    scene.RemoveSystem(&system);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(log.Count("ENGINE: a system's frame step ended by exception: tween end"), 2);
}

TEST(FrameGuard, ControlCharactersReachTheSinkEscaped) {
    struct Case {
        std::string in, out;
    };
    // The C1 literal is split in two because a hex escape would otherwise swallow the digits 31;
    // C2 9B is U+009B in UTF-8, one character and so one escape. The NUL case passes its length, 3
    // + 1 + 3 = 7, or the string would end at the NUL.
    const Case cases[] = {
        {"key: a: 1\nkey: adduration: 999", "key: a: 1\\nkey: adduration: 999"},
        {"title: \x1b[2J\x1b]0;owned\x07", "title: \\x1b[2J\\x1b]0;owned\\x07"},
        {"cr\rtab\tdel\x7f", "cr\\rtab\\tdel\\x7f"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\u009b31m"},
        {"plain é ü 字 \\n stays", "plain é ü 字 \\n stays"},
        {std::string("nul\0end", 7), "nul\\x00end"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Log::Info(c.in);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0], c.out);
        EXPECT_EQ(EscapeControls(c.in), c.out);
    }
}

}  // namespace
}  // namespace engine
