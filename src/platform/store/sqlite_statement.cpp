/*
 * Prepares SQL text into reusable SQLite statements and runs them. A statement is compiled once;
 * each run then goes through a cursor that binds values, steps and reads columns, and that leaves
 * the statement ready for the next run when it is destroyed. SQLite's result codes pass to the
 * caller unchanged, except that SqliteQuery turns SQLITE_DONE into SQLITE_OK. Indexes follow
 * SQLite: parameters count from 1, columns from 0.
 */
#include "platform/store/sqlite_statement.h"

namespace store {

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed along, so sql needs no terminating NUL. With no tail pointer given,
    // only the first statement in sql is compiled.
    int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    _stmt.reset(raw);
    return rc;
}

SqliteCursor::~SqliteCursor() {
    sqlite3_reset(_stmt);
    // A reset alone keeps the bindings, which would leave SQLITE_STATIC pointers to text the
    // caller may have freed.
    sqlite3_clear_bindings(_stmt);
}

int SqliteCursor::BindText(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, so an empty key or value needs a real (empty) string.
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(_stmt, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int SqliteCursor::BindInt(int index, int64_t value) {
    return sqlite3_bind_int64(_stmt, index, value);
}
int SqliteCursor::BindDouble(int index, double value) {
    return sqlite3_bind_double(_stmt, index, value);
}
int SqliteCursor::BindNull(int index) {
    return sqlite3_bind_null(_stmt, index);
}
int SqliteCursor::Step() {
    return sqlite3_step(_stmt);
}

std::string SqliteCursor::Text(int column) const {
    // Bytes are taken by their count, not up to a NUL, so stored text comes back whole.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(_stmt, column));
    // Asked after the pointer, since fetching the column may convert it and change its byte count.
    int size = sqlite3_column_bytes(_stmt, column);
    return data ? std::string(data, static_cast<size_t>(size)) : std::string();
}

SqliteCell SqliteCursor::Cell(int column) const {
    switch (sqlite3_column_type(_stmt, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(_stmt, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(_stmt, column);
        case SQLITE_NULL:
            return std::monostate{};
        // TEXT and BLOB both come back as a string of raw bytes.
        default:
            return Text(column);
    }
}

std::string SqliteCursor::ErrorMessage() const {
    return sqlite3_errmsg(sqlite3_db_handle(_stmt));
}

int SqliteQuery(sqlite3* db, std::string_view sql, std::string* firstText, std::string& error) {
    SqliteStatement statement;
    int rc = statement.Prepare(db, sql);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return rc;
    }
    // Declared after the statement so that it is destroyed first, before the statement is
    // finalized.
    SqliteCursor cursor(statement);
    bool first = true;
    // Later rows are stepped through too, so the SQL runs to its end. With no rows, firstText
    // keeps what it held.
    while ((rc = cursor.Step()) == SQLITE_ROW) {
        if (first && firstText) *firstText = cursor.Text(0);
        first = false;
    }
    if (rc != SQLITE_DONE) {
        error = cursor.ErrorMessage();
        return rc;
    }
    return SQLITE_OK;
}

}  // namespace store
