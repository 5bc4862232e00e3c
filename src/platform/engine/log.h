#pragma once
// The engine's log: plain text lines at info, warning or error level. Lines go to standard
// error by default; tests swap in a capturing sink to check what was written. Every line is
// one line: control characters in it (from outside values: a remote setting, a push message, a
// file name) reach the sink escaped, so none can forge a line or drive the terminal.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// `text` with each control character written out: \n, \r, \t, \xHH for the other C0 bytes and
// DEL, \u00HH for the C1 controls (U+0080..U+009F, which some terminals obey like ESC).
std::string EscapeControls(std::string_view text);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Replaces the sink; returns the previous one so it can be restored.
    static Sink SetSink(Sink sink);
    static void WriteToStderr(LogLevel level, std::string_view line);
};

// Collects every line written while it lives, then restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;  // lines equal to text
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    Log::Sink _previous;
};

}  // namespace engine
