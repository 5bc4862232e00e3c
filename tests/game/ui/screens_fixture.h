#pragma once
// The real game headless with a player's hands: taps on named UI objects through the pointer,
// the way a click reaches them in the window.

#include <string>

#include "game/services/services_fixture.h"

namespace game::test {

// On the local services (their driven clock), so rewarded videos and interstitials run as in the game.
class ScreensFixture : public ServicesFixture {
protected:
    engine::Object* Find(const std::string& name) {
        engine::Object* found = nullptr;
        for (engine::Object* root : scene->Roots()) Walk(*root, name, found);
        return found;
    }
    using ServicesFixture::Tap;
    // Presses and releases at the centre of the first active object of that name.
    void Tap(const std::string& name) {
        engine::Object* o = Find(name);
        ASSERT_NE(o, nullptr) << name << " is not on screen";
        Tap(*o);
    }
    bool Shown(const std::string& name) { return Find(name) != nullptr; }
    int LevelLoads() {
        int n = 0;
        for (const auto& l : log.Lines()) n += l.rfind("Load Level ", 0) == 0;
        return n;
    }

private:
    static void Walk(engine::Object& o, const std::string& name, engine::Object*& found) {
        if (found || !o.ActiveSelf()) return;
        if (o.Name() == name) {
            found = &o;
            return;
        }
        for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), name, found);
    }
};

}  // namespace game::test
