/*
 * Lines written through Log pass a control character check and then go to one sink shared by the
 * whole process. A LogCapture swaps in its own sink and puts the former one back when destroyed,
 * so nested captures must end in the reverse of the order they began.
 */
#include "platform/engine/log.h"

#include <cstdio>

namespace engine {
namespace {
// Built on first use, so a line logged while another unit's statics are being set up still finds a
// sink.
Log::Sink& CurrentSink() {
    static Log::Sink sink = &Log::WriteToStderr;
    return sink;
}

// The length of the control character that starts at text[i]: 1 for a C0 byte or DEL, 2 for a
// C1 control in UTF-8, 0 for anything else.
size_t ControlAt(std::string_view text, size_t i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) return 1;
    // UTF-8 writes U+0080..U+009F as C2 and then the code point's own value, so C2 9B is a
    // control, while C2 A0, or a C2 that ends the text, is not.
    if (c == 0xc2 && i + 1 < text.size()) {
        auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9f) return 2;
    }
    return 0;
}

bool HasControls(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (ControlAt(text, i)) return true;
    return false;
}
}  // namespace

std::string EscapeControls(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    auto code = [](std::string& out, const char* prefix, unsigned char c) {
        out += prefix;
        // High four bits first: 0x1b gives "1b".
        out += hex[c >> 4];
        out += hex[c & 15];
    };
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (ControlAt(text, i)) {
            case 0:
                out += text[i];
                break;
            case 2:
                code(out, "\\u00", static_cast<unsigned char>(text[++i]));
                break;
            default:
                if (c == '\n')
                    out += "\\n";
                else if (c == '\r')
                    out += "\\r";
                else if (c == '\t')
                    out += "\\t";
                else
                    code(out, "\\x", c);
        }
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view line) {
    auto& sink = CurrentSink();
    // An empty sink is allowed and drops the line.
    if (!sink) return;
    // A plain line goes through without a copy. Either way the view may die after the call, so a
    // sink that keeps lines must copy them, as LogCapture does.
    if (HasControls(line))
        sink(level, EscapeControls(line));
    else
        sink(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::WriteToStderr(LogLevel, std::string_view line) {
    // The length is passed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so a capture must stay where it was built.
    _previous = Log::SetSink([this](LogLevel, std::string_view line) { _lines.emplace_back(line); });
}

LogCapture::~LogCapture() {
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
