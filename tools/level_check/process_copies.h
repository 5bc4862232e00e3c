#pragma once
// Runs work in copies of this process: each task runs in a child forked from the process as it is
// at the call, so every task starts from the very same game state (a level just loaded, or a plan's
// first shots already fired) and none can disturb another or the caller. A task hands back bytes;
// the caller gets them in task order, whatever order the children finish in.
//
// Forking copies only the calling thread: callers hold no other threads (the level tools' game runs
// without the services that start them).

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tools {

// Runs task(0) .. task(n - 1), at most `jobs` at once. An entry is empty when its child died
// before it answered (a crash in the game under test); the reason goes to standard error.
std::vector<std::optional<std::string>> RunInCopies(int n, int jobs, const std::function<std::string(int)>& task);

// One task in one copy.
std::optional<std::string> RunInCopy(const std::function<std::string()>& task);

// Fixed-size values in and out of the bytes a task hands back.
template <class T>
void PutValue(std::string& out, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}
template <class T>
bool TakeValue(std::string_view& in, T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (in.size() < sizeof value) return false;
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return true;
}
void PutText(std::string& out, const std::string& text);
bool TakeText(std::string_view& in, std::string& text);

}  // namespace tools
