/*
 * Finds the user's folders by trying sources in a fixed order and taking the first that gives an
 * absolute path. UserDir uses Home to expand the $HOME values of user-dirs.dirs and Base to locate
 * that file, then falls back to the environment and to a default under the home. The data folder
 * stands apart: one process-wide path, set and read under a mutex and returned as a copy.
 */
#include "platform/services/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>

namespace services {
namespace {
struct State {
    std::mutex mutex;
    std::filesystem::path data;
};
State& Get() {
    static State* s = new State;  // never destroyed: downloads may ask during exit
    return *s;
}

// The file is the user's own and small; anything larger is not a user-dirs file.
constexpr std::uintmax_t MaxUserDirsBytes = 64 * 1024;

// Treats unset, empty and relative values alike, so callers simply go on to their next source.
std::optional<std::filesystem::path> Absolute(const char* value) {
    if (!value || !*value) return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

// The value of `key` in a user-dirs.dirs text: KEY="$HOME/Path" or KEY="/Path", the forms the
// file is written in; the last line for a key wins, as when a shell sources it.
std::optional<std::filesystem::path> UserDirsEntry(const std::string& text, const std::string& key,
                                                   const std::filesystem::path& home) {
    std::optional<std::filesystem::path> found;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        // The key, the equals sign and the opening quote must follow each other without spaces.
        // For XDG_MUSIC_DIR (13 characters) at the start of a line, 15 characters are compared and
        // the value begins at index 15.
        if (line.compare(start, key.size() + 2, key + "=\"") != 0) continue;
        const size_t open = start + key.size() + 2;
        const size_t close = line.find('"', open);
        if (close == std::string::npos) continue;
        std::string value = line.substr(open, close - open);
        // $HOME must be the whole value or be followed by a slash, so "$HOMER/x" is not taken for
        // the home folder.
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
            if (home.empty()) continue;
            // Leading slashes have to go, since joining a path with an absolute one discards the
            // left side: "$HOME/Music" leaves "/Music", stripped to "Music" before the join.
            std::string rest = value.substr(5);
            while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
            found = rest.empty() ? home : home / rest;
        } else if (!value.empty() && value.front() == '/') {
            found = std::filesystem::path(value);
        }
    }
    return found;
}

// A missing, irregular or oversized file reads as empty text, in which UserDirsEntry finds
// nothing, so UserDir moves on.
std::string ReadSmallFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > MaxUserDirsBytes) return {};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void Folders::SetData(std::filesystem::path folder) {
    std::lock_guard lock(Get().mutex);
    Get().data = std::move(folder);
}

std::filesystem::path Folders::Data() {
    std::lock_guard lock(Get().mutex);
    return Get().data;
}

std::filesystem::path Folders::Home() {
    if (auto home = Absolute(std::getenv("HOME"))) return *home;
    if (const passwd* entry = ::getpwuid(::getuid()))
        if (auto home = Absolute(entry->pw_dir)) return *home;
    return {};
}

std::filesystem::path Folders::Base(const char* variable, const char* homeRelative) {
    if (auto set = Absolute(std::getenv(variable))) return *set;
    const std::filesystem::path home = Home();
    return home.empty() ? home : home / homeRelative;
}

std::filesystem::path Folders::UserDir(const std::string& name, const char* homeRelative) {
    const std::string key = "XDG_" + name + "_DIR";
    const std::filesystem::path home = Home();
    const std::filesystem::path config = Base("XDG_CONFIG_HOME", ".config");
    if (!config.empty())
        if (auto entry = UserDirsEntry(ReadSmallFile(config / "user-dirs.dirs"), key, home)) return *entry;
    if (auto set = Absolute(std::getenv(key.c_str()))) return *set;
    return home.empty() ? home : home / homeRelative;
}

}  // namespace services
