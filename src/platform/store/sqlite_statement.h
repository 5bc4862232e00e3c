#pragma once
// Small RAII over SQLite connections and prepared statements for the store's own sources; not part
// of the store's public surface.

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace store {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;

// One column of a row as SQLite holds it: NULL, INTEGER, REAL, or TEXT/BLOB bytes.
using SqliteCell = std::variant<std::monostate, int64_t, double, std::string>;

// A statement prepared once and run many times through SqliteCursor.
class SqliteStatement {
public:
    // Returns SQLite's result code; on failure the statement stays empty.
    int Prepare(sqlite3* db, std::string_view sql);
    sqlite3_stmt* Get() const { return _stmt.get(); }

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> _stmt;
};

// One use of a prepared statement. It resets the statement and clears its bindings when it ends,
// so no read transaction stays open between calls and no bound text outlives its caller.
class SqliteCursor {
public:
    explicit SqliteCursor(const SqliteStatement& statement) : _stmt(statement.Get()) {}
    ~SqliteCursor();
    SqliteCursor(const SqliteCursor&) = delete;
    SqliteCursor& operator=(const SqliteCursor&) = delete;

    // Bound text is not copied: it must live as long as the cursor.
    int BindText(int index, std::string_view text);
    int BindInt(int index, int64_t value);
    int BindDouble(int index, double value);
    int BindNull(int index);
    int Step();  // SQLITE_ROW, SQLITE_DONE or an error code

    std::string Text(int column) const;
    SqliteCell Cell(int column) const;
    std::string ErrorMessage() const;

private:
    sqlite3_stmt* _stmt;
};

// Runs sql to the end and keeps the first column of its first row in firstText (when given).
// Returns SQLITE_OK or the failing result code, with SQLite's message in error.
int SqliteQuery(sqlite3* db, std::string_view sql, std::string* firstText, std::string& error);

}  // namespace store
