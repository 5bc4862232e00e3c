#include "app/start_log.h"

#include "app/version.h"
#include "platform/engine/log.h"

namespace app {
namespace {

// The sink the log had before it was quietened, which the start line still reaches.
engine::Log::Sink& Loud() {
    static engine::Log::Sink sink;
    return sink;
}

}  // namespace

void QuietenLog() {
    Loud() = engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info && Loud()) Loud()(level, line);
    });
}

std::string StartLine(const StartFacts& facts) {
    return std::string("drommeldash ") + Version + ": assets " + facts.assets.string() + ", data " +
           facts.data.string() + ", video " + facts.video + ", audio " + facts.audio;
}

void LogStart(const StartFacts& facts) {
    // Folder names come from outside (a variable, the command line): escaped like any log line.
    const std::string line = engine::EscapeControls(StartLine(facts));
    if (Loud())
        Loud()(engine::LogLevel::Info, line);
    else
        engine::Log::Info(line);
}

}  // namespace app
