#pragma once
// Checks for programmer errors at the engine's boundary: a child index out of range, a dead `Ref`
// dereferenced, one name registered for two types. They stay on in every build: each is a compare
// and a branch, and a build that breaks one stops with the reason instead of running on into
// undefined behaviour. Errors in data files are never checks; they stay tagged log lines.

#include <string_view>

namespace engine {

[[noreturn]] void CheckFailed(std::string_view condition, std::string_view what, const char* file, int line);

}  // namespace engine

#define DD_CHECK(condition, what) \
    ((condition) ? static_cast<void>(0) : ::engine::CheckFailed(#condition, (what), __FILE__, __LINE__))
