/*
 * Sends each log line to a single replaceable sink, and lets a capture object borrow that sink for
 * its lifetime.
 */
#include "platform/engine/log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink = &Log::WriteToStderr;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // An empty sink drops the line.
    if (auto& sink = CurrentSink()) sink(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::WriteToStderr(LogLevel, std::string_view line) {
    // A string_view need not end in a null, so the length is passed explicitly.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](LogLevel, std::string_view line) { _lines.emplace_back(line); });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, or a stale sink is put back.
    Log::SetSink(std::move(_previous));
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& l : _lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : _lines)
        if (l == text) ++n;
    return n;
}

}  // namespace engine
