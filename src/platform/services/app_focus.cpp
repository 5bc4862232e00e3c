/*
 * Keeps numbered listeners and passes each reported app state to them in order of registration.
 */
#include "platform/services/app_focus.h"

#include <map>
#include <mutex>
#include <vector>

namespace services {
namespace {
struct Listeners {
    std::mutex mutex;
    int next = 1;
    std::map<int, AppFocus::Listener> all;
};
Listeners& State() {
    static Listeners* s = new Listeners;  // never destroyed: services unsubscribe during exit
    return *s;
}
}  // namespace

int AppFocus::Listen(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.next++;
    s.all.emplace(id, std::move(listener));
    return id;
}

void AppFocus::Forget(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.all.erase(id);
}

void AppFocus::Report(AppState state) {
    // The calls run on a copy, after the lock is released, so a listener may call Listen or Forget
    // without deadlock. A change made during a report counts from the next one.
    std::vector<Listener> copy;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        for (auto& [id, l] : s.all) copy.push_back(l);
    }
    for (auto& l : copy) l(state);
}

}  // namespace services
