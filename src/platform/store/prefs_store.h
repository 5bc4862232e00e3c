#pragma once
// The key-value preferences store: 32-bit ints, 32-bit floats and strings under string keys, kept in
// one SQLite database. Each Set commits on its own, so a crash loses no value that was already set.
// Used from the main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store_error.h"

namespace store {

struct PrefsDatabase;

class PrefsStore {
public:
    // One stored value as text, for dumps. type is "int", "float" or "string"; a float is written in
    // its shortest form that reads back to the same float.
    struct Entry {
        std::string key;
        std::string type;
        std::string value;
        bool operator==(const Entry&) const = default;
    };

    // Opens (or creates) the database at file, creating its folders. A file that is not a sound
    // preferences database is moved aside as "<name>.damaged-<time>" with an error line, and a fresh,
    // empty store opens in its place. Returns null with an error line only when no store can be had
    // at that path at all (folder not writable, file locked by another program); the file is then left
    // as it is, and the caller may go on with OpenInMemory(), handing on whyNone (why no store, in
    // words for the player: "another program holds it locked"). A lock is waited for two seconds.
    // A file the game may not write (the file or its folder read-only) is opened with
    // OpenReadOnlyCopy and one warning line: its values hold for the run, and sets last until exit.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file, std::string* whyNone = nullptr);
    // A store in memory that starts with the values of file. The file is only read: nothing is
    // created, changed or moved beside it, and what is set later is kept in memory only. Null with an
    // error line when the file cannot be read or is damaged.
    static std::unique_ptr<PrefsStore> OpenReadOnlyCopy(const std::filesystem::path& file);
    // A store that lasts as long as the object, for tests and as a fallback; notKept is why the
    // fallback was needed (empty for tests and tools, which mean to keep nothing).
    static std::unique_ptr<PrefsStore> OpenInMemory(std::string notKept = {});

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // A getter yields def when the key is absent or holds a value of another type (an int read with
    // GetFloat yields def, as engine preference stores usually do). Getters never throw: a database
    // error is logged and yields def.
    int32_t GetInt(std::string_view key, int32_t def) const;
    float GetFloat(std::string_view key, float def) const;
    std::string GetString(std::string_view key, std::string_view def) const;
    bool HasKey(std::string_view key) const;

    // A setter replaces whatever the key held, of any type, and commits at once. When the value
    // cannot be kept (disk full, file locked, a key containing NUL) it logs the reason and throws
    // StoreError.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Every stored value, sorted by key in byte order. Never throws; a read error is logged.
    std::vector<Entry> All() const;

    // The database file; empty for an in-memory store.
    const std::filesystem::path& File() const;
    // Why the player's progress is not kept past this run ("it is read-only", "another program
    // holds it locked"); empty when sets reach the file, or when keeping nothing was meant.
    const std::string& NotKeptReason() const;

private:
    explicit PrefsStore(std::unique_ptr<PrefsDatabase> db);
    std::unique_ptr<PrefsDatabase> _db;
    std::string _notKept;
};

}  // namespace store
