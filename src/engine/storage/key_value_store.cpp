/*
 * Holds a SQLite table in memory and writes changes back in batches. Opening reads every row into
 * `values`, which answers all lookups from then on. Set and the deletions alter that map and note
 * the key in `unflushed`. Flush then brings each noted row in line with the map inside one
 * transaction, so a key changed several times is written once, with its latest value.
 */
#include "engine/storage/key_value_store.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    // When the SQL cannot be compiled the pointer is null, which callers must check.
    return {statement, sqlite3_finalize};
}

int Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string ReadText(sqlite3_stmt* row, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row, column));
    // The length is passed on, so text with zero bytes inside survives. SQLite gives null for a
    // NULL column or an empty blob.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

// The value column is declared without a type, so SQLite keeps a number as the integer or float it
// was bound as, and Get finds the same type after reopening.
KeyValueStore::Value ReadValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return ReadText(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC makes no copy: the string must stay unchanged until the statement is done.
    // Commit binds strings held by `unflushed` and `values`, which it does not alter.
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

KeyValueStore::KeyValueStore(std::string file) : path(std::move(file)), database(nullptr, sqlite3_close) {
    int status = Open();
    // SQLITE_ERROR here is a database whose table is not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        // Closing would otherwise fold the write-ahead log into the damaged file; this way both
        // are set aside as they were found.
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database.reset();
        // Open may have read some rows before it met the damage.
        values.clear();
        for (const char* suffix : {"", "-wal", "-shm"}) files::SetAside(path + suffix);
        Log::Warning(Format("{} was damaged and has been set aside", path));
        status = Open();
    }
    if (status != SQLITE_OK) throw std::runtime_error(Format("cannot open {}: {}", path, sqlite3_errstr(status)));
}

int KeyValueStore::Open() {
    sqlite3* opened = nullptr;
    int status = sqlite3_open(path.c_str(), &opened);
    // Taken over even on failure, since SQLite usually hands out a connection that must still be
    // closed.
    database.reset(opened);
    if (status != SQLITE_OK) return status;
    // Exclusive locking needs no shared-memory file, so the store also opens on a full disk.
    status = Execute(opened,
                     "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (status != SQLITE_OK) return status;

    // An existing table of the same name is left alone above, so one without these columns shows
    // up here.
    const Statement rows = Prepare(opened, "SELECT key, value FROM entries");
    if (!rows) return sqlite3_errcode(opened);
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW)
        values[ReadText(rows.get(), 0)] = ReadValue(rows.get(), 1);
    // Any end but SQLITE_DONE means that the rows were not all read.
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void KeyValueStore::Set(std::string_view key, Value value) {
    // Values of different types are never equal, so replacing int 1 with float 1 still counts as a
    // change.
    if (const Value* known = Find(key); known && *known == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    unflushed.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key))) unflushed.emplace(key);
}

void KeyValueStore::DeleteAll() {
    for (const auto& entry : values) unflushed.insert(entry.first);
    values.clear();
}

// A false return may leave the transaction open; Flush rolls it back.
bool KeyValueStore::Commit() {
    if (Execute(database.get(), "BEGIN") != SQLITE_OK) return false;
    for (const std::string& key : unflushed) {
        // The map decides: a key it no longer holds is deleted from the table, which does no harm
        // if the row was never written.
        const Value* value = Find(key);
        const Statement change =
            Prepare(database.get(), value ? "REPLACE INTO entries VALUES(?, ?)" : "DELETE FROM entries WHERE key = ?");
        if (!change) return false;
        Bind(change.get(), 1, key);
        if (value) std::visit([&](const auto& held) { Bind(change.get(), 2, held); }, *value);
        if (sqlite3_step(change.get()) != SQLITE_DONE) return false;
    }
    return Execute(database.get(), "COMMIT") == SQLITE_OK;
}

bool KeyValueStore::Flush() {
    if (unflushed.empty() || Commit()) {
        unflushed.clear();
        return true;
    }
    // Copied before the rollback, which would replace the connection's message.
    const std::string reason = sqlite3_errmsg(database.get());
    Execute(database.get(), "ROLLBACK");
    Log::Error(Format("Could not write {}: {}", path, reason));
    return false;
}

KeyValueStore& Preferences() {
    return *Static<Stores>().preferences;
}

KeyValueStore& ProgressStore() {
    return *Static<Stores>().progress;
}

}  // namespace engine
