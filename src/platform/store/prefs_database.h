#pragma once
// The SQLite side of the preferences store: opening and checking a database file, and reading and
// writing one value. Only the store's own sources include this.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/sqlite_statement.h"

namespace store {

// An open connection with the statements every call reuses.
struct PrefsDatabase {
    SqliteDb db;
    SqliteStatement get;
    SqliteStatement set;
    SqliteStatement all;
    std::filesystem::path file;

    struct Stored {
        std::string type;
        SqliteCell value;
    };

    // The value under key, or nothing when absent; a read error is logged and reads as absent.
    std::optional<Stored> Find(std::string_view key) const;
    // Stores value under key with its type name, committed at once; logs and throws StoreError on failure.
    void Put(std::string_view key, std::string_view type, const SqliteCell& value);
};

// Locked: another connection held the file past the wait at opening; the file is sound as far as
// anything shows, and it is left as it is.
enum class OpenOutcome { Ok, Damaged, Locked, Failed };

struct PrefsConnection {
    std::unique_ptr<PrefsDatabase> database;  // set only when outcome is Ok
    OpenOutcome outcome = OpenOutcome::Ok;
    std::string reason;
};

// Opens the database named name (":memory:" with inMemory) and sets it up for the store.
PrefsConnection ConnectPrefs(const std::string& name, bool inMemory);
// An in-memory database holding a copy of the file name, which is only read: nothing is created or
// changed beside it. Damaged when the file fails its check.
PrefsConnection ConnectPrefsCopy(const std::string& name);

}  // namespace store
