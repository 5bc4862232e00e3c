/*
 * Keeps the one process-wide analytics backend, in memory until Use installs another, and writes
 * events as JSON lines.
 */
#include "platform/services/analytics.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/services/thread_log.h"

namespace services {
namespace {
std::unique_ptr<Analytics>& Current() {
    static std::unique_ptr<Analytics> current = std::make_unique<MemoryAnalytics>();
    return current;
}
}  // namespace

Analytics& Analytics::Get() {
    return *Current();
}

void Analytics::Use(std::unique_ptr<Analytics> analytics) {
    // Null is ignored, so Get has an object to dereference. The old backend is destroyed here,
    // which ends any reference obtained from Get.
    if (analytics) Current() = std::move(analytics);
}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : _file(std::move(file)) {}

void JsonLinesAnalytics::LogEvent(std::string_view name) {
    double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string error;
    if (!_file.Append(nlohmann::json{{"event", name}, {"time", now}}.dump(), error))
        ThreadLog::Error("ANALYTICS: cannot append to " + _file.File().filename().string() + ": " + error);
}

}  // namespace services
