#pragma once
// The analytics service: events by name. The game ships a local implementation that appends
// each event as one JSON line to a file in the data folder; a real SDK plugs in behind the same
// interface.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/json_lines_file.h"

namespace services {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view name) = 0;

    static Analytics& Get();
    static void Use(std::unique_ptr<Analytics> analytics);
};

// Appends {"event": name, "time": seconds since epoch} lines to a file.
class JsonLinesAnalytics : public Analytics {
public:
    explicit JsonLinesAnalytics(std::filesystem::path file);
    void LogEvent(std::string_view name) override;

private:
    JsonLinesFile _file;
};

// Keeps the events in memory: the default until the program picks a file, and for tests.
class MemoryAnalytics : public Analytics {
public:
    void LogEvent(std::string_view name) override {
        std::lock_guard lock(_mutex);
        events.emplace_back(name);
    }
    std::vector<std::string> events;

private:
    std::mutex _mutex;
};

}  // namespace services
