#pragma once
// The game's one indirect channel: a process-wide table from event names to listeners, in one
// table per argument list (EventDispacher<> for no argument, EventDispacher<T>, EventDispacher<T1, T2>).
// A dispatch calls exactly the listeners registered when it began: lists are immutable values that
// adding and removing replace whole.

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/callback.h"

namespace game {

template <class... Args>
class EventDispacher {
public:
    using Handler = Callback<Args...>;
    using List = std::vector<Handler>;

    static void AddListener(std::string_view eventType, Handler handler) {
        std::lock_guard lock(Mutex());
        auto& entry = Table()[std::string(eventType)];
        auto next = entry ? std::make_shared<List>(*entry) : std::make_shared<List>();
        next->push_back(std::move(handler));
        entry = std::move(next);
    }

    // Removes the last listener equal to `handler`; the entry goes when its list is empty.
    static void RemoveListener(std::string_view eventType, const Handler& handler) {
        std::lock_guard lock(Mutex());
        auto it = Table().find(eventType);
        if (it == Table().end()) return;
        const List& old = *it->second;
        auto last = std::find(old.rbegin(), old.rend(), handler);
        if (last == old.rend()) return;
        auto next = std::make_shared<List>(old);
        next->erase(next->begin() + (std::distance(last, old.rend()) - 1));
        if (next->empty())
            Table().erase(it);
        else
            it->second = std::move(next);
    }

    static void Dispatch(std::string_view eventType, Args... args) {
        std::shared_ptr<const List> list;
        {
            // Held only to take the current list; listeners run unlocked and may add or remove.
            std::lock_guard lock(Mutex());
            auto it = Table().find(eventType);
            if (it == Table().end()) return;
            list = it->second;
        }
        for (const Handler& h : *list) h(args...);
    }

    // How many listeners the name has (0 when there is no entry); for tests and tools.
    static size_t ListenerCount(std::string_view eventType) {
        std::lock_guard lock(Mutex());
        auto it = Table().find(eventType);
        return it == Table().end() ? 0 : it->second->size();
    }
    static bool HasEntry(std::string_view eventType) { return ListenerCount(eventType) > 0; }

private:
    using Map = std::map<std::string, std::shared_ptr<const List>, std::less<>>;
    static Map& Table() {
        static Map table;
        return table;
    }
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
};

}  // namespace game
