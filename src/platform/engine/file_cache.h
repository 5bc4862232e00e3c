#pragma once
// Parsed files kept across loads: a level played again, or a figure of a kind met before, needs no
// reading or parsing. An entry is used only while its file is unchanged (the same size and
// modification time as when it was read), so a level saved by a tool or the editor is read anew.
// Entries that nothing else holds go, least recently used first, once the files behind them add
// up to more than the budget.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FileCacheBase {
public:
    explicit FileCacheBase(size_t budgetBytes) : _budget(budgetBytes) {}

    // What a file is now, to tell whether it changed; empty when it cannot be read.
    struct Stamp {
        long long time = 0;  // modification time, nanoseconds
        uintmax_t size = 0;
        bool valid = false;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::filesystem::path& file);

    // Drops the least recently used entries that nothing else holds until the files behind the
    // rest add up to the budget or less.
    void Trim();
    void Clear() { _entries.clear(); }
    size_t Entries() const { return _entries.size(); }
    size_t Bytes() const;

protected:
    std::shared_ptr<const void> FindAny(std::string_view key, const std::filesystem::path& file);
    void PutAny(std::string key, const Stamp& stamp, std::shared_ptr<const void> value);

private:
    struct Entry {
        Stamp stamp;
        std::shared_ptr<const void> value;
        uint64_t lastUse = 0;
    };
    std::map<std::string, Entry, std::less<>> _entries;
    size_t _budget;
    uint64_t _clock = 0;
};

template <class T>
class FileCache : public FileCacheBase {
public:
    using FileCacheBase::FileCacheBase;
    // The value read from `file` under `key`, if the file has not changed since; else null.
    std::shared_ptr<const T> Find(std::string_view key, const std::filesystem::path& file) {
        return std::static_pointer_cast<const T>(FindAny(key, file));
    }
    // Keeps a value read from a file whose stamp, taken before the read, was `stamp`.
    void Put(std::string key, const Stamp& stamp, std::shared_ptr<const T> value) {
        PutAny(std::move(key), stamp, std::move(value));
    }
};

}  // namespace engine
