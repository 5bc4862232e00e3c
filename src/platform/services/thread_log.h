#pragma once
// Log lines written on service threads. The engine's log belongs to the main thread, so a line
// from another thread waits in a guarded queue until the main thread's next frame writes it,
// before that frame runs anything the same handler queued after it.

#include <string_view>

#include "platform/engine/log.h"

namespace services {

class ThreadLog {
public:
    static void Info(std::string_view line) { Write(engine::LogLevel::Info, line); }
    static void Error(std::string_view line) { Write(engine::LogLevel::Error, line); }
    // On the main thread the line is written at once; elsewhere it is held for the main thread.
    static void Write(engine::LogLevel level, std::string_view line);

    // The thread that owns the engine's log; set by whoever runs the frame loop.
    static void SetMainThread();
    // Writes the held lines in the order they came; called on the main thread each frame.
    static void Flush();
};

}  // namespace services
