#include "db/sqlite_handle.h"

namespace lorvane::db {

std::string last_error(sqlite3* db) {
  const char* message = sqlite3_errmsg(db);
  return message != nullptr ? message : "unknown SQLite error";
}

Status exec_script(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return {};
  std::string text = message != nullptr ? message : last_error(db);
  sqlite3_free(message);
  return error(std::move(text));
}

Result<Connection> open_connection(const std::string& path) {
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection db(raw);  // owns the handle even when the open failed
  if (rc != SQLITE_OK) {
    return error(db ? last_error(db.get()) : std::string(sqlite3_errstr(rc)));
  }
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  // The journal pragma is also the first read of the file, so a file that is
  // not a database fails here rather than on the writer's first statement.
  if (auto wal = exec_script(db.get(), "PRAGMA journal_mode = WAL"); !wal)
    return std::move(wal).take_error();
  if (auto sync = exec_script(db.get(), "PRAGMA synchronous = NORMAL"); !sync)
    return std::move(sync).take_error();
  return db;
}

}  // namespace lorvane::db
