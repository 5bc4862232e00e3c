/*
 * Checks the event tables, which are static and keyed by event name, with a separate table for
 * each argument list. Tests add handlers bound to recorders, dispatch an event and compare one
 * shared call log, which shows both who was called and in what order. Since the tables outlast
 * each test, the fixture queues an undo step with each addition and runs them in TearDown.
 */
#include "core/event_dispacher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event_name.h"
#include "platform/engine/scene.h"

namespace game {
namespace {

using NoArg = EventDispacher<>;
using OneArg = EventDispacher<engine::Object*>;
using Calls = std::vector<std::string>;

// Writes into a log it does not own, so several recorders can share one. For the name A the
// methods leave "A", "A!" and, with an object called Arrow, "A:Arrow".
struct Recorder {
    Calls* calls;
    std::string name;
    void Hit() { calls->push_back(name); }
    void Other() { calls->push_back(name + "!"); }
    void Stuck(engine::Object* arrow) { calls->push_back(name + ":" + arrow->Name()); }
};

// Builds a new handler on each call, so removing through it works only if handlers are compared by
// receiver and method.
NoArg::Handler HitOf(Recorder& r) {
    return NoArg::Handler::Of(&r, &Recorder::Hit);
}

// The tables live for the whole run: every test uses event names of its own, and whatever it
// added is taken off again when it ends, even after a failed assertion, so no listener outlives
// its receiver.
class EventDispacherTest : public ::testing::Test {
protected:
    void TearDown() override {
        // A test may have removed some of these listeners already; that is fine, since removing an
        // absent one does nothing.
        for (auto& undo : _undo) undo();
    }
    std::string Name() const { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    void Add(const std::string& event, const NoArg::Handler& h) {
        NoArg::AddListener(event, h);
        // The name and handler are captured by value because the arguments are often temporaries,
        // gone before TearDown.
        _undo.push_back([event, h] { NoArg::RemoveListener(event, h); });
    }
    void Add(const std::string& event, const OneArg::Handler& h) {
        OneArg::AddListener(event, h);
        _undo.push_back([event, h] { OneArg::RemoveListener(event, h); });
    }
    // For a listener that the code under test adds by itself.
    void RemoveAtEnd(const std::string& event, const NoArg::Handler& h) {
        _undo.push_back([event, h] { NoArg::RemoveListener(event, h); });
    }

    Calls calls;
    // Members of the fixture, not locals of a test, so they still exist when TearDown takes their
    // handlers off.
    Recorder a{&calls, "A"}, b{&calls, "B"};

private:
    std::vector<std::function<void()>> _undo;
};

TEST_F(EventDispacherTest, CallsListenersOnceEachInTheOrderAdded) {
    Add(Name(), HitOf(a));
    Add(Name(), HitOf(b));
    NoArg::Dispatch(Name());
    EXPECT_EQ(calls, (Calls{"A", "B"}));

    calls.clear();
    // An event nobody listens to is dispatched without error and without a call.
    NoArg::Dispatch(Name() + "Unknown");
    NoArg::Dispatch("callsListenersOnceEachInTheOrderAdded");  // names are case-sensitive
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispacherTest, AListenerAddedTwiceIsCalledTwiceAndNeedsTwoRemovals) {
    Add(Name(), HitOf(a));
    Add(Name(), HitOf(a));
    NoArg::Dispatch(Name());
    EXPECT_EQ(calls, (Calls{"A", "A"}));

    NoArg::RemoveListener(Name(), HitOf(a));
    calls.clear();
    NoArg::Dispatch(Name());
    EXPECT_EQ(calls, (Calls{"A"}));

    NoArg::RemoveListener(Name(), HitOf(a));
    // The entry goes with its last listener, so no empty list stays behind under the name.
    EXPECT_FALSE(NoArg::HasEntry(Name()));
    NoArg::RemoveListener(Name(), HitOf(a));  // removing from an absent entry is harmless
    NoArg::RemoveListener(Name() + "Never", HitOf(a));
    EXPECT_FALSE(NoArg::HasEntry(Name()));
}

TEST_F(EventDispacherTest, RemovalTakesTheLastEqualListener) {
    // A fresh callback from the same receiver and operation is equal to the one registered;
    // another operation of that receiver, or the same operation of another receiver, is not.
    Add(Name(), HitOf(a));
    Add(Name(), HitOf(b));
    Add(Name(), NoArg::Handler::Of(&a, &Recorder::Other));
    Add(Name(), HitOf(a));

    // The order is A, B, A!, A before this. Taking the last A leaves A, B, A!, while taking the
    // first would leave B, A!, A.
    NoArg::RemoveListener(Name(), HitOf(a));
    NoArg::Dispatch(Name());
    EXPECT_EQ(calls, (Calls{"A", "B", "A!"}));

    // Same name and same log but another address, so it is a different receiver and its removal
    // matches nothing.
    Recorder twin{&calls, "A"};
    NoArg::RemoveListener(Name(), HitOf(twin));
    NoArg::RemoveListener(Name(), NoArg::Handler::Of(&b, &Recorder::Other));
    EXPECT_EQ(NoArg::ListenerCount(Name()), 3u);
}

// The remover takes B off and adds L while the dispatch is running. B is still called and L is
// not, so a dispatch works from the listeners present when it began.
TEST_F(EventDispacherTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    struct Remover {
        Calls* calls;
        std::string event;
        NoArg::Handler victim, newcomer;
        void Run() {
            calls->push_back("R");
            NoArg::RemoveListener(event, victim);
            NoArg::AddListener(event, newcomer);
        }
    };
    Recorder late{&calls, "L"};
    Remover r{&calls, Name(), HitOf(b), HitOf(late)};
    Add(Name(), NoArg::Handler::Of(&r, &Remover::Run));
    Add(Name(), HitOf(b));
    // L is added by the remover and not through Add, so its undo has to be queued by hand.
    RemoveAtEnd(Name(), HitOf(late));

    NoArg::Dispatch(Name());
    EXPECT_EQ(calls, (Calls{"R", "B"}));

    calls.clear();
    // Left in place, the remover would run again and add L a second time. Without it the table
    // holds just L.
    NoArg::RemoveListener(Name(), NoArg::Handler::Of(&r, &Remover::Run));
    NoArg::Dispatch(Name());
    EXPECT_EQ(calls, (Calls{"L"}));
}

TEST_F(EventDispacherTest, EachArgumentListHasItsOwnTable) {
    engine::Scene scene;
    engine::Object* arrow = scene.CreateObject("Arrow");
    // One name is used in both tables on purpose, so only the argument list can keep the two
    // listeners apart.
    const std::string event = EventName::OnChangeStickTarget;
    Add(event, HitOf(a));
    Add(event, OneArg::Handler::Of(&b, &Recorder::Stuck));

    OneArg::Dispatch(event, arrow);
    EXPECT_EQ(calls, (Calls{"B:Arrow"}));
    calls.clear();
    NoArg::Dispatch(event);
    EXPECT_EQ(calls, (Calls{"A"}));

    NoArg::RemoveListener(event, HitOf(a));
    EXPECT_FALSE(NoArg::HasEntry(event));
    EXPECT_EQ(OneArg::ListenerCount(event), 1u);
}

TEST_F(EventDispacherTest, AFailingListenerStopsTheRestAndReachesTheCaller) {
    struct Thrower {
        void Fail() { throw std::runtime_error("listener failed"); }
    } thrower;
    Add(Name(), HitOf(a));
    Add(Name(), NoArg::Handler::Of(&thrower, &Thrower::Fail));
    Add(Name(), HitOf(b));

    // The exception passes through Dispatch: A has already run, B after the thrower is not
    // reached, and all three stay registered.
    EXPECT_THROW(NoArg::Dispatch(Name()), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"A"}));
    EXPECT_EQ(NoArg::ListenerCount(Name()), 3u) << "the table is untouched by the failure";
}

}  // namespace
}  // namespace game
