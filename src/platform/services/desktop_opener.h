#pragma once
// Hands a file or a web address to the desktop's opener (xdg-open), started directly with the
// target as its one argument, never through a shell. The opener is reaped beside the game: it
// tells that no browser or viewer took the target only by its exit status, so a failure reaches
// the game later, on the main thread.

#include <functional>
#include <string>

namespace services {

class DesktopOpener {
public:
    // Runs on the main thread when the opener ended in failure; `reason` says how.
    using Failed = std::function<void(const std::string& reason)>;

    // False when the opener could not be started at all (it is not installed).
    static bool Open(const std::string& target, Failed onFailed);
    // The opener's program name ("xdg-open"); a test names another.
    static void UseProgram(std::string program);
    static std::string Program();
};

}  // namespace services
