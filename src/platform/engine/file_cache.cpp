/*
 * Lookups and inserts work on one map, where each entry keeps the stamp its file had when read and
 * a tick from a shared counter that rises on every hit and insert. A lookup costs one stat call; a
 * stamp that differs or is invalid erases the entry, and the caller is expected to read the file
 * and put it again. Inserting does not trim, so the map can outgrow the budget until Trim runs.
 */
#include "platform/engine/file_cache.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace engine {

FileCacheBase::Stamp FileCacheBase::StampOf(const std::filesystem::path& file) {
    // One stat for both: every template a level instantiates asks this.
    struct stat st {};
    Stamp s;
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return s;
    s.time = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    s.size = static_cast<uintmax_t>(st.st_size);
    s.valid = true;
    return s;
}

std::shared_ptr<const void> FileCacheBase::FindAny(std::string_view key, const std::filesystem::path& file) {
    auto it = _entries.find(key);
    if (it == _entries.end()) return nullptr;
    Stamp now = StampOf(file);
    if (!now.valid || !(now == it->second.stamp)) {
        _entries.erase(it);  // changed or gone: read it again
        return nullptr;
    }
    it->second.lastUse = ++_clock;
    return it->second.value;
}

void FileCacheBase::PutAny(std::string key, const Stamp& stamp, std::shared_ptr<const void> value) {
    if (!stamp.valid || !value) return;
    _entries.insert_or_assign(std::move(key), Entry{stamp, std::move(value), ++_clock});
}

size_t FileCacheBase::Bytes() const {
    size_t total = 0;
    for (const auto& [key, e] : _entries) total += static_cast<size_t>(e.stamp.size);
    return total;
}

void FileCacheBase::Trim() {
    size_t total = Bytes();
    if (total <= _budget) return;
    std::vector<decltype(_entries)::iterator> idle;
    // A count of one means only the map holds the value. Dropping one still in use would free no
    // memory and cause a second parse beside the living copy.
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
        if (it->second.value.use_count() == 1) idle.push_back(it);
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    for (auto it : idle) {
        // With a budget of 100, idle files of 60 and 50 and a held one of 30, the total is 140;
        // dropping the older 60 leaves 80 and ends the loop.
        if (total <= _budget) break;
        total -= static_cast<size_t>(it->second.stamp.size);
        _entries.erase(it);
    }
}

}  // namespace engine
