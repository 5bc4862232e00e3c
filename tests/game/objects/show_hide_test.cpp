/*
 * Tests two components that switch lists of objects on and off: ShowHide acts at once when called,
 * ShowHideOnEnable only after a delay from being enabled. Objects are made in a known state, the
 * switch is triggered, and their active flags are read back.
 */
#include "core/show_hide.h"

#include <algorithm>

#include "objects/show_hide_on_enable.h"
#include "objects_fixture.h"

namespace game::test {
namespace {

class ShowHideTest : public ObjectsFixture {
protected:
    engine::Object* Make(const char* name, bool active) {
        engine::Object* o = scene.CreateObject(name);
        o->SetActive(active);
        return o;
    }
};

TEST_F(ShowHideTest, HidesRunAfterShowsSoAnObjectInBothListsEndsInactive) {
    engine::Object* both = Make("Both", false);
    engine::Object* shown = Make("Shown", false);
    engine::Object* hidden = Make("Hidden", true);
    engine::Object* holder = Make("Holder", true);
    auto* sh = holder->AddComponent<ShowHide>();
    // The null slot has to be skipped without upsetting the rest of the list.
    sh->objShows = {both, shown, nullptr};
    sh->objHides = {hidden, both};

    sh->ShowHideObjs();
    EXPECT_FALSE(both->ActiveSelf());
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
}

TEST_F(ShowHideTest, OnEnableSwitchesAfterTheDelayUnlessDisabledFirst) {
    struct Case {
        const char* name;
        float disableAfter;  // < 0: stays enabled
        bool switched;
    };
    for (const Case& c : {Case{"stays enabled", -1, true}, Case{"disabled before the delay", 0.5f, false}}) {
        SCOPED_TRACE(c.name);
        engine::Object* show = Make("Show", false);
        engine::Object* hide = Make("Hide", true);
        // Starts inactive so that both lists are filled in before enabling it starts the delay.
        engine::Object* trigger = Make("Trigger", false);
        auto* on = trigger->AddComponent<ShowHideOnEnable>();
        on->objShows = {show};
        on->objHides = {hide};
        ASSERT_FLOAT_EQ(on->delayTime, 0.75f);

        trigger->SetActive(true);
        if (c.disableAfter >= 0) {
            Advance(c.disableAfter);
            trigger->SetActive(false);
        }
        // Brings both cases to 0.7 s after enabling, just short of 0.75 s: one waits 0.7 - 0 and
        // the other 0.7 - 0.5 = 0.2 s. max() turns the marker -1 into 0.
        Advance(0.7f - std::max(c.disableAfter, 0.0f));
        EXPECT_FALSE(show->ActiveSelf()) << "not before the delay";
        Advance(0.5f);
        EXPECT_EQ(show->ActiveSelf(), c.switched);
        EXPECT_EQ(hide->ActiveSelf(), !c.switched);
    }
}

}  // namespace
}  // namespace game::test
