#include "platform/store/prefs_database.h"

#include <cctype>
#include <filesystem>
#include <utility>

#include "platform/engine/log.h"
#include "platform/store/store_error.h"

namespace store {
namespace {

// A second copy of the game or a database browser may hold the write lock for a moment; waiting a
// little longer than that keeps a Set from failing, and waiting no more keeps a frame from stalling.
constexpr int BusyTimeoutMs = 250;
// At start the wait is longer: a backup or a database browser may hold the file for a while, and
// giving up means a run whose progress is not kept.
constexpr int OpenBusyTimeoutMs = 2000;

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with (no affinity conversions); the type column says which getter it belongs to.
constexpr std::string_view Schema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value"
    ") WITHOUT ROWID";
constexpr std::string_view GetSql = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr std::string_view SetSql = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
constexpr std::string_view AllSql = "SELECT key, type, value FROM prefs ORDER BY key";

bool IsDamageCode(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

OpenOutcome FailureOf(int rc) {
    if (IsDamageCode(rc)) return OpenOutcome::Damaged;
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED ? OpenOutcome::Locked : OpenOutcome::Failed;
}

// SQLite compares text with embedded NUL bytes unreliably, so such keys are refused outright.
bool HasNul(std::string_view key) {
    return key.find('\0') != std::string_view::npos;
}

PrefsConnection Failure(OpenOutcome outcome, std::string reason) {
    return {nullptr, outcome, std::move(reason)};
}

// Checks an open database before changing anything, then sets it up for the store. Errors that say
// nothing about the file's contents (locked, unreadable folder, out of memory) are failures, never
// damage: moving a good file aside would lose the player's progress.
PrefsConnection SetUp(SqliteDb db, const std::string& name, bool inMemory) {
    std::string error;
    std::string verdict;
    int rc = SqliteQuery(db.get(), "PRAGMA quick_check", &verdict, error);
    if (rc != SQLITE_OK) return Failure(FailureOf(rc), error);
    if (verdict != "ok") return Failure(OpenOutcome::Damaged, "integrity check: " + verdict);

    // A schema error here means some other database sits under our name: treated as damage, so it is
    // kept aside rather than written into.
    auto database = std::make_unique<PrefsDatabase>();
    rc = SqliteQuery(db.get(), Schema, nullptr, error);
    if (rc == SQLITE_OK && (rc = database->get.Prepare(db.get(), GetSql)) == SQLITE_OK &&
        (rc = database->set.Prepare(db.get(), SetSql)) == SQLITE_OK)
        rc = database->all.Prepare(db.get(), AllSql);
    if (rc != SQLITE_OK) {
        if (error.empty()) error = sqlite3_errmsg(db.get());
        bool damaged = IsDamageCode(rc) || (rc & 0xff) == SQLITE_ERROR;
        return Failure(damaged ? OpenOutcome::Damaged : FailureOf(rc), error);
    }
    if (!inMemory) {
        std::string mode;
        rc = SqliteQuery(db.get(), "PRAGMA journal_mode = WAL", &mode, error);
        if (rc != SQLITE_OK) return Failure(FailureOf(rc), error);
        if (mode != "wal")
            engine::Log::Warning("PREFS: write-ahead log not available for " + name + ", using journal mode " + mode);
        // FULL syncs the log at every commit, so a value once set survives even a power cut, not
        // only a crash of the game. Sets are a handful per level, so the cost of a sync is not felt.
        rc = SqliteQuery(db.get(), "PRAGMA synchronous = FULL", nullptr, error);
        if (rc != SQLITE_OK)
            return Failure(FailureOf(rc) == OpenOutcome::Locked ? OpenOutcome::Locked : OpenOutcome::Failed, error);
    }

    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    database->db = std::move(db);
    if (!inMemory) database->file = name;
    return {std::move(database), OpenOutcome::Ok, {}};
}

// SQLite may be built to read names starting with "file:" as URIs with options; a folder given on
// the command line must stay a plain path.
std::string PlainName(const std::string& name) {
    return name.starts_with("file:") ? "./" + name : name;
}

// A file: URI for name with every byte that could read as URI syntax escaped.
std::string FileUri(const std::string& name, std::string_view query) {
    std::string uri = "file:";
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(name, ec);
    for (unsigned char c : (ec ? std::filesystem::path(name) : absolute).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 15];
        }
    }
    return uri + "?" + std::string(query);
}

bool HoldsBytes(const std::string& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    return !ec && size > 0;
}

// Opens name for reading only, never creating or changing anything beside it. A database in WAL
// mode needs its shared-memory index; in a folder we may not write, that cannot be made, and then
// the file is read as immutable, which is sound only while no log holds newer values.
SqliteDb OpenForReading(const std::string& name, std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(PlainName(name).c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    SqliteDb db(raw);
    std::string probe;
    if (rc == SQLITE_OK) rc = SqliteQuery(db.get(), "SELECT count(*) FROM sqlite_master", &probe, error);
    if (rc == SQLITE_OK) return db;
    if (!HoldsBytes(name + "-wal")) {
        db.reset();
        raw = nullptr;
        rc = sqlite3_open_v2(FileUri(name, "immutable=1").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
        db.reset(raw);
        if (rc == SQLITE_OK) rc = SqliteQuery(db.get(), "SELECT count(*) FROM sqlite_master", &probe, error);
        if (rc == SQLITE_OK) return db;
    }
    error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return nullptr;
}

}  // namespace

PrefsConnection ConnectPrefs(const std::string& name, bool inMemory) {
    sqlite3* raw = nullptr;
    // A link in the store's place is refused, as for every file the game writes in its folder.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (inMemory ? SQLITE_OPEN_MEMORY : SQLITE_OPEN_NOFOLLOW);
    int rc = sqlite3_open_v2(inMemory ? name.c_str() : PlainName(name).c_str(), &raw, flags, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK && raw && sqlite3_extended_errcode(raw) == SQLITE_CANTOPEN_SYMLINK)
        return Failure(OpenOutcome::Failed, "not a regular file but a link; refused");
    if (rc != SQLITE_OK) return Failure(OpenOutcome::Failed, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(db.get(), OpenBusyTimeoutMs);
    // Closing a connection normally folds the write-ahead log into the file and deletes it. Until the
    // file has passed its checks that must not happen: the log goes aside with a damaged file.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    PrefsConnection connection = SetUp(std::move(db), name, inMemory);
    if (connection.database) sqlite3_busy_timeout(connection.database->db.get(), BusyTimeoutMs);
    return connection;
}

PrefsConnection ConnectPrefsCopy(const std::string& name) {
    std::string error;
    SqliteDb source = OpenForReading(name, error);
    if (!source) return Failure(OpenOutcome::Failed, error);
    sqlite3_busy_timeout(source.get(), OpenBusyTimeoutMs);
    std::string verdict;
    int rc = SqliteQuery(source.get(), "PRAGMA quick_check", &verdict, error);
    if (rc != SQLITE_OK) return Failure(FailureOf(rc), error);
    if (verdict != "ok") return Failure(OpenOutcome::Damaged, "integrity check: " + verdict);

    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY, nullptr);
    SqliteDb copy(raw);
    if (rc != SQLITE_OK) return Failure(OpenOutcome::Failed, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
    if (!backup) return Failure(OpenOutcome::Failed, sqlite3_errmsg(copy.get()));
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        return Failure(IsDamageCode(rc) ? OpenOutcome::Damaged : OpenOutcome::Failed, sqlite3_errstr(rc));
    return SetUp(std::move(copy), ":memory:", true);
}

std::optional<PrefsDatabase::Stored> PrefsDatabase::Find(std::string_view key) const {
    if (HasNul(key)) {
        engine::Log::Error("PREFS: cannot read a key containing NUL; using the default");
        return std::nullopt;
    }
    SqliteCursor cursor(get);
    int rc = cursor.BindText(1, key);
    if (rc == SQLITE_OK) rc = cursor.Step();
    if (rc == SQLITE_ROW) return Stored{cursor.Text(0), cursor.Cell(1)};
    if (rc != SQLITE_DONE)
        engine::Log::Error("PREFS: cannot read '" + std::string(key) + "': " + cursor.ErrorMessage() +
                           "; using the default");
    return std::nullopt;
}

void PrefsDatabase::Put(std::string_view key, std::string_view type, const SqliteCell& value) {
    auto fail = [&](const std::string& reason) {
        std::string line = "PREFS: cannot set '" + std::string(key) + "': " + reason;
        engine::Log::Error(line);
        throw StoreError(line);
    };
    if (HasNul(key)) fail("key contains NUL");
    SqliteCursor cursor(set);
    int rc = cursor.BindText(1, key);
    if (rc == SQLITE_OK) rc = cursor.BindText(2, type);
    if (rc == SQLITE_OK) {
        if (auto* i = std::get_if<int64_t>(&value))
            rc = cursor.BindInt(3, *i);
        else if (auto* d = std::get_if<double>(&value))
            rc = cursor.BindDouble(3, *d);
        else if (auto* s = std::get_if<std::string>(&value))
            rc = cursor.BindText(3, *s);
        else
            rc = cursor.BindNull(3);
    }
    if (rc == SQLITE_OK) rc = cursor.Step();
    if (rc != SQLITE_DONE) fail(cursor.ErrorMessage());
}

}  // namespace store
