#include "platform/engine/check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

void CheckFailed(std::string_view condition, std::string_view what, const char* file, int line) {
    // Straight to stderr, not through the log: a test's capturing sink must not swallow the reason.
    std::string text = "CHECK failed: " + std::string(what) + " (" + std::string(condition) + ") at " + file + ":" +
                       std::to_string(line) + "\n";
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
