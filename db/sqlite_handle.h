#pragma once
// Owners for SQLite's raw handles, and the connection settings every database
// of the bridge opens with.
#include <sqlite3.h>

#include <memory>
#include <string>

#include "host/support/result.h"

namespace lorvane::db {

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// How long a statement waits for another connection's write lock.
inline constexpr int kBusyTimeoutMs = 5000;

// Opens (creating when missing) the database file at `path` with a WAL
// journal, synchronous=NORMAL and the busy timeout. The path is taken
// literally, never as an SQLite URI.
Result<Connection> open_connection(const std::string& path);

// The connection's message for its most recent failure.
std::string last_error(sqlite3* db);

// Runs a script of zero or more statements, discarding any rows.
Status exec_script(sqlite3* db, const std::string& sql);

}  // namespace lorvane::db
