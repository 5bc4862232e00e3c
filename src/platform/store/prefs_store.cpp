/*
 * Turns typed get and set calls into reads and writes of a type name plus a cell under a key,
 * through one PrefsDatabase owned by the store. Open picks how that database is reached: the file
 * itself, a fresh file after a damaged one was moved aside, or an in-memory copy when the file
 * cannot be written. Getters go through Find, compare the stored type name first and the cell
 * second, and fall back to the caller's default. Setters go through Put, which throws on failure,
 * while All walks every row for dumps.
 */
#include "platform/store/prefs_store.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

#include "platform/engine/log.h"
#include "platform/store/damaged_file.h"
#include "platform/store/prefs_database.h"

namespace store {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view IntType = "int";
constexpr std::string_view FloatType = "float";
constexpr std::string_view StringType = "string";

// Formats from float, not double, because the shortest form depends on the type: 0.1f gives "0.1",
// while the same value widened to double would give "0.10000000149011612". to_chars writes no
// terminating NUL, so the string's length comes from result.ptr.
std::string FloatText(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

// The game may change the file only if it may write both the file and its folder (the write-ahead
// log and its index are made beside the file).
bool Writable(const fs::path& file) {
    // A bare file name has an empty parent path, which access would reject, so the current folder
    // stands in for it.
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return ::access(file.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

// For values whose type name matched but whose cell does not fit it. A plain type mismatch yields
// the default without a log line.
void ReportMalformed(std::string_view key, std::string_view type) {
    engine::Log::Error("PREFS: '" + std::string(key) + "' holds a malformed " + std::string(type) +
                       " value; using the default");
}

}  // namespace

PrefsStore::PrefsStore(std::unique_ptr<PrefsDatabase> db) : _db(std::move(db)) {}
// Defined here because the header only forward-declares PrefsDatabase, and unique_ptr needs the
// complete type to delete it.
PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& file, std::string* whyNone) {
    auto none = [whyNone](std::string why) -> std::unique_ptr<PrefsStore> {
        if (whyNone) *whyNone = std::move(why);
        return nullptr;
    };
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        engine::Log::Error("PREFS: cannot create folder " + file.parent_path().string() + ": " + ec.message());
        return none("its folder cannot be made");
    }
    const std::string name = file.string();
    // A file that does not exist yet skips this branch and is left to ConnectPrefs below.
    if (fs::exists(file, ec) && !Writable(file)) {
        // A damaged file that cannot be written ends here with null; it is not moved aside.
        std::unique_ptr<PrefsStore> copy = OpenReadOnlyCopy(file);
        if (!copy) return none("it cannot be read");
        engine::Log::Warning("PREFS: " + name +
                             " is read-only; its values are used for this run, and changes will not be saved");
        // Set here and not in OpenReadOnlyCopy, so a caller who asks for a copy directly gets an
        // empty NotKeptReason.
        copy->_notKept = "it is read-only";
        return copy;
    }
    PrefsConnection connection = ConnectPrefs(name, false);
    if (connection.outcome == OpenOutcome::Locked) {
        engine::Log::Error("PREFS: cannot open " + name +
                           ": another program holds it locked (waited 2 s); progress made in this run cannot be saved");
        return none("another program holds it locked");
    }
    if (connection.outcome == OpenOutcome::Damaged) {
        std::string moveError;
        std::optional<fs::path> aside = MoveAsideDamaged(file, moveError);
        if (!aside) {
            engine::Log::Error("PREFS: " + name + " is damaged (" + connection.reason +
                               ") and could not be moved aside: " + moveError);
            return nullptr;
        }
        engine::Log::Error("PREFS: " + name + " is damaged (" + connection.reason + "); moved aside to " +
                           aside->string() + ", starting from defaults");
        // The damaged file has left this path, so the second attempt starts afresh. Its outcome
        // passes through the check below, which is why Locked is handled there again.
        connection = ConnectPrefs(name, false);
    }
    if (connection.outcome != OpenOutcome::Ok) {
        engine::Log::Error("PREFS: cannot open " + name + ": " + connection.reason);
        return none(connection.outcome == OpenOutcome::Locked ? "another program holds it locked"
                                                              : "it cannot be opened");
    }
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(connection.database)));
}

std::unique_ptr<PrefsStore> PrefsStore::OpenReadOnlyCopy(const fs::path& file) {
    PrefsConnection connection = ConnectPrefsCopy(file.string());
    if (connection.outcome != OpenOutcome::Ok) {
        engine::Log::Error("PREFS: cannot read " + file.string() + ": " + connection.reason);
        return nullptr;
    }
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(connection.database)));
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory(std::string notKept) {
    PrefsConnection connection = ConnectPrefs(":memory:", true);
    if (connection.outcome != OpenOutcome::Ok) {
        engine::Log::Error("PREFS: cannot open an in-memory store: " + connection.reason);
        return nullptr;
    }
    std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(connection.database)));
    store->_notKept = std::move(notKept);
    return store;
}

const std::string& PrefsStore::NotKeptReason() const {
    return _notKept;
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t def) const {
    auto stored = _db->Find(key);
    if (!stored || stored->type != IntType) return def;
    auto* value = std::get_if<int64_t>(&stored->value);
    // The cell is 64 bits wide: a stored 3000000000 exceeds the int32_t maximum of 2147483647 and
    // yields def instead of a wrapped number.
    if (!value || !std::in_range<int32_t>(*value)) {
        ReportMalformed(key, IntType);
        return def;
    }
    return static_cast<int32_t>(*value);
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
    auto stored = _db->Find(key);
    if (!stored || stored->type != FloatType) return def;
    // SQLite turns a bound NaN into NULL, so NULL is how a NaN comes back.
    if (std::holds_alternative<std::monostate>(stored->value)) return std::numeric_limits<float>::quiet_NaN();
    // Only a REAL cell is accepted; an INTEGER cell under the float type name counts as malformed.
    auto* value = std::get_if<double>(&stored->value);
    if (!value) {
        ReportMalformed(key, FloatType);
        return def;
    }
    return static_cast<float>(*value);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
    auto stored = _db->Find(key);
    if (!stored || stored->type != StringType) return std::string(def);
    auto* value = std::get_if<std::string>(&stored->value);
    if (!value) {
        ReportMalformed(key, StringType);
        return std::string(def);
    }
    // value points into the local stored, so the text can be moved out without a copy.
    return std::move(*value);
}

bool PrefsStore::HasKey(std::string_view key) const {
    // True for a value of any type, so GetInt may still yield its default for a key reported here.
    return _db->Find(key).has_value();
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    _db->Put(key, IntType, int64_t{value});
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    // A float widens to double exactly, so the stored REAL narrows back to the very same float.
    _db->Put(key, FloatType, std::isnan(value) ? SqliteCell{} : SqliteCell{static_cast<double>(value)});
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    _db->Put(key, StringType, std::string(value));
}

std::vector<PrefsStore::Entry> PrefsStore::All() const {
    std::vector<Entry> entries;
    SqliteCursor cursor(_db->all);
    int rc;
    while ((rc = cursor.Step()) == SQLITE_ROW) {
        Entry entry{cursor.Text(0), cursor.Text(1), {}};
        SqliteCell cell = cursor.Cell(2);
        // The cell's own kind picks the format, not the type name. The name matters only for NULL:
        // under float it is written as a NaN, otherwise the value stays empty.
        if (auto* i = std::get_if<int64_t>(&cell))
            entry.value = std::to_string(*i);
        else if (auto* d = std::get_if<double>(&cell))
            entry.value = FloatText(static_cast<float>(*d));
        else if (auto* s = std::get_if<std::string>(&cell))
            entry.value = std::move(*s);
        else if (entry.type == FloatType)
            entry.value = FloatText(std::numeric_limits<float>::quiet_NaN());
        entries.push_back(std::move(entry));
    }
    // Rows read before the error are still returned, so the list may be partial.
    if (rc != SQLITE_DONE) engine::Log::Error("PREFS: cannot list the stored keys: " + cursor.ErrorMessage());
    return entries;
}

const fs::path& PrefsStore::File() const {
    return _db->file;
}

}  // namespace store
