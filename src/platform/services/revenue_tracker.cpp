/*
 * Writes each revenue record, and a note that a push token was set, as one timestamped JSON line.
 */
#include "platform/services/revenue_tracker.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/services/thread_log.h"

namespace services {
namespace {
double Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

JsonLinesRevenueTracker::JsonLinesRevenueTracker(std::filesystem::path file) : _file(std::move(file)) {}

// A failed write is logged and the line dropped; callers are not told.
void JsonLinesRevenueTracker::Append(const std::string& line) {
    std::string error;
    if (!_file.Append(line, error))
        ThreadLog::Error("REVENUE: cannot append to " + _file.File().filename().string() + ": " + error);
}

void JsonLinesRevenueTracker::TrackAdRevenue(const AdRevenue& r) {
    // The ordered type keeps the fields in this order, where plain json would sort them by name.
    nlohmann::ordered_json j{{"source", r.source},
                             {"revenue", r.revenue},
                             {"currency", r.currency},
                             {"network", r.adRevenueNetwork},
                             {"time", Now()}};
    Append(j.dump());
}

void JsonLinesRevenueTracker::SetPushDeviceToken(const std::string& token) {
    {
        // The lock covers only the token and ends before Append, so HasPushToken does not wait on
        // the file.
        std::lock_guard lock(_mutex);
        _pushToken = token;
    }
    Append(nlohmann::ordered_json{{"pushToken", "set"}, {"time", Now()}}.dump());
}

bool JsonLinesRevenueTracker::HasPushToken() const {
    std::lock_guard lock(_mutex);
    return !_pushToken.empty();
}

}  // namespace services
