#pragma once
// The command line of the drommeldash program.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;  // empty: the user's data folder
    std::optional<int> level;
    std::optional<double> seconds;
    bool dumpPrefs = false;
    bool dumpScene = false;
    bool dumpAudio = false;
    bool dumpSceneFields = false;
    std::string script;        // scripted pointer input; empty for none
    std::string screenshot;    // PNG of the last frame, written at exit; empty for none
    std::string templatePath;  // --template: one template alone in a test level; empty for none
    std::string ads;           // the simulated ad networks' settings; empty: the shipped ones
    std::string remoteConfig;  // a JSON file or an http(s) address; empty: the shipped file
    bool offline = false;      // every network request fails at once
    int width = 540;
    int height = 960;
    bool sizeGiven = false;  // --size was on the command line
    bool help = false;
    bool version = false;
    bool verbose = false;  // every log line; else warnings, errors and the start line
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace app
