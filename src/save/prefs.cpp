/*
 * Holds the game's single preferences store; Use destroys the one before it, so a reference from
 * Get must not outlive that call.
 */
#include "save/prefs.h"

namespace game {
namespace {
std::unique_ptr<store::PrefsStore>& Current() {
    static std::unique_ptr<store::PrefsStore> current;
    return current;
}
}  // namespace

void Prefs::Use(std::unique_ptr<store::PrefsStore> store) {
    Current() = std::move(store);
}

store::PrefsStore& Prefs::Get() {
    auto& c = Current();
    if (!c) c = store::PrefsStore::OpenInMemory();
    return *c;
}

}  // namespace game
