#pragma once
// The preferences store the game reads and writes: the one opened by the program at start-up,
// or an in-memory store when nothing was opened (tests, tools).

#include <memory>

#include "platform/store/prefs_store.h"

namespace game {

class Prefs {
public:
    // Makes `store` the game's store; the previous one is closed.
    static void Use(std::unique_ptr<store::PrefsStore> store);
    static store::PrefsStore& Get();
};

}  // namespace game
