#pragma once
// The program's log at start: quiet by default (warnings and errors only), with one line that
// says what this run is (version, assets, data folder, video and audio drivers); --verbose keeps
// every line, the services' chatter included.

#include <filesystem>
#include <string>

namespace app {

// From here on, info lines are dropped; warnings and errors go on as before.
void QuietenLog();

struct StartFacts {
    std::filesystem::path assets;
    std::filesystem::path data;
    std::string video;  // the driver's name, or why there is none
    std::string audio;
};

std::string StartLine(const StartFacts& facts);
// Written whether the log is quiet or not.
void LogStart(const StartFacts& facts);

}  // namespace app
