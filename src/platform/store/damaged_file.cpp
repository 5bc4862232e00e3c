#include "platform/store/damaged_file.h"

#include <array>
#include <chrono>
#include <ctime>
#include <system_error>

namespace store {
namespace fs = std::filesystem;

namespace {

// The journals may hold values not yet in the file itself. The shared-memory index ("-shm") is not
// listed: SQLite rebuilds it, and it holds nothing of its own.
constexpr std::array<const char*, 2> CompanionSuffixes = {"-wal", "-journal"};
constexpr int MaxNameAttempts = 1000;

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    size_t length = std::strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text, length);
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// An empty journal holds nothing, and SQLite discards it beside a fresh file anyway.
bool HoldsData(const fs::path& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return !ec && size > 0;
}

// A target is free only if neither it nor any of its companion names exists, so a set of moved
// files always shares one name.
bool TargetFree(const fs::path& target) {
    if (Exists(target)) return false;
    for (const char* suffix : CompanionSuffixes)
        if (Exists(WithSuffix(target, suffix))) return false;
    return true;
}

}  // namespace

std::optional<fs::path> MoveAsideDamaged(const fs::path& file, std::string& error) {
    const std::string base = ".damaged-" + UtcStamp();
    fs::path target;
    for (int attempt = 1; attempt <= MaxNameAttempts && target.empty(); ++attempt) {
        fs::path candidate = WithSuffix(file, attempt == 1 ? base : base + "-" + std::to_string(attempt));
        if (TargetFree(candidate)) target = candidate;
    }
    if (target.empty()) {
        error = "no free name for " + file.string() + base;
        return std::nullopt;
    }

    // Companions go first: SQLite deletes a write-ahead log that it finds beside a missing or empty
    // database, and that log may hold the newest values.
    std::error_code ec;
    for (const char* suffix : CompanionSuffixes) {
        fs::path companion = WithSuffix(file, suffix);
        if (!HoldsData(companion)) continue;
        fs::rename(companion, WithSuffix(target, suffix), ec);
        if (ec) {
            error = "cannot rename " + companion.string() + ": " + ec.message();
            return std::nullopt;
        }
    }
    fs::rename(file, target, ec);
    if (ec) {
        error = "cannot rename " + file.string() + ": " + ec.message();
        return std::nullopt;
    }
    return target;
}

}  // namespace store
