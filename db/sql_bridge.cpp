/*
 * Implements SqlBridge, which opens SQLite databases by URL, runs their registered migrations on
 * first load and executes single parameterised statements on them. Impl keeps three maps keyed by
 * URL: registered migrations, open connections and load failures. load consults failed first, then
 * open, and only then calls open_and_migrate. execute and select both go through Impl::statement,
 * which looks up the connection, prepares exactly one statement and binds the JSON values before
 * the caller steps it.
 */
#include "db/sql_bridge.h"

#include <map>
#include <string_view>

#include "db/migration_runner.h"
#include "db/sqlite_handle.h"
#include "db/value_binding.h"

namespace lorvane::db {
namespace {

constexpr std::string_view kScheme = "sqlite:";

// Example: "sqlite:/tmp/a.db" yields "/tmp/a.db", while "sqlite:" alone or a URL with another
// scheme is refused.
Result<std::string> path_of(const std::string& url) {
  if (!url.starts_with(kScheme) || url.size() == kScheme.size())
    return error("invalid database url: " + url + " (expected sqlite: followed by a path)");
  return url.substr(kScheme.size());
}

// Prepares the one statement of `query`. Anything after it other than white
// space and comments is refused: values are bound per statement, and a second
// statement would run outside the caller's view.
Result<Statement> prepare_single(sqlite3* db, const std::string& query) {
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db, query.c_str(), static_cast<int>(query.size()) + 1, &raw, &tail) !=
      SQLITE_OK)
    return error(last_error(db));
  Statement stmt(raw);
  // Empty or comment-only text prepares with SQLITE_OK to a null statement, which is caught here.
  if (!stmt) return error("the query holds no statement");
  sqlite3_stmt* rest = nullptr;
  // The tail is inspected by preparing it: white space and comments give a null statement, a real
  // statement does not. rest_owner finalizes that probe whatever the outcome.
  const int rc = sqlite3_prepare_v2(db, tail, -1, &rest, nullptr);
  Statement rest_owner(rest);
  if (rc != SQLITE_OK) return error(last_error(db));
  if (rest_owner) return error("the query holds more than one statement");
  return stmt;
}

}  // namespace

// failed keeps the first error per URL and is never cleared; close does not touch it.
struct SqlBridge::Impl {
  std::map<std::string, std::vector<Migration>, std::less<>> registered;
  std::map<std::string, Connection, std::less<>> open;
  std::map<std::string, std::string, std::less<>> failed;

  Result<sqlite3*> connection(const std::string& handle) const {
    const auto it = open.find(handle);
    if (it == open.end()) return error("database not loaded: " + handle);
    return it->second.get();
  }

  Result<Connection> open_and_migrate(const std::string& url) const {
    auto path = path_of(url);
    if (!path) return std::move(path).take_error();
    auto db = open_connection(*path);
    if (!db) return std::move(db).take_error();
    // Migrations run only for the exact URL string registered; any URL without an entry opens with
    // none.
    if (const auto it = registered.find(url); it != registered.end()) {
      auto applied = apply_migrations(db->get(), it->second);
      // The connection in db is destroyed on this return, closing the file before the error
      // propagates.
      if (!applied) return std::move(applied).take_error();
    }
    return db;
  }

  // Prepares and binds; the caller steps.
  Result<Statement> statement(const std::string& handle, const std::string& query,
                              const Json& values) const {
    auto db = connection(handle);
    if (!db) return std::move(db).take_error();
    auto stmt = prepare_single(*db, query);
    if (!stmt) return stmt;
    if (auto bound = bind_values(stmt->get(), values); !bound) return std::move(bound).take_error();
    return stmt;
  }
};

SqlBridge::SqlBridge() : impl_(new Impl) {}
SqlBridge::~SqlBridge() {
  delete impl_;
}

void SqlBridge::register_migrations(std::string url, std::vector<Migration> migrations) {
  // A later call for the same URL replaces the earlier list and has no effect on a database that
  // is already open.
  impl_->registered[std::move(url)] = std::move(migrations);
}

Result<std::string> SqlBridge::load(const std::string& url) {
  // A cached failure is checked before anything else, so a URL that failed once never opens again
  // during this bridge's life.
  if (const auto it = impl_->failed.find(url); it != impl_->failed.end()) return error(it->second);
  // Loading an open URL again runs no migrations, including ones registered since it opened.
  if (impl_->open.contains(url)) return url;
  auto db = impl_->open_and_migrate(url);
  if (!db) {
    impl_->failed.emplace(url, db.error());
    return std::move(db).take_error();
  }
  impl_->open.emplace(url, std::move(db).value());
  return url;
}

Result<Json> SqlBridge::execute(const std::string& db, const std::string& query,
                                const Json& values) {
  auto stmt = impl_->statement(db, query, values);
  if (!stmt) return std::move(stmt).take_error();
  sqlite3* conn = sqlite3_db_handle(stmt->get());
  // Example: a CREATE TABLE after an INSERT of 3 rows leaves sqlite3_changes at 3 but the total
  // unchanged, so 0 is reported.
  const int64_t changes_before = sqlite3_total_changes64(conn);
  int rc;
  // Any rows the statement returns are stepped through and dropped.
  while ((rc = sqlite3_step(stmt->get())) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) return error(last_error(conn));
  // sqlite3_changes keeps the count of the last data change, which a
  // statement that changed nothing (DDL, a SELECT) would otherwise report.
  const bool changed = sqlite3_total_changes64(conn) != changes_before;
  Json out = Json::object();
  out["rows_affected"] = changed ? static_cast<int64_t>(sqlite3_changes64(conn)) : int64_t{0};
  // This is the connection's last insert rowid, so after a statement that inserted nothing it
  // still reports an earlier insert.
  out["last_insert_id"] = static_cast<int64_t>(sqlite3_last_insert_rowid(conn));
  return out;
}

Result<Json> SqlBridge::select(const std::string& db, const std::string& query,
                               const Json& values) {
  auto stmt = impl_->statement(db, query, values);
  if (!stmt) return std::move(stmt).take_error();
  Json rows = Json::array();
  int rc;
  while ((rc = sqlite3_step(stmt->get())) == SQLITE_ROW) rows.push_back(row_object(stmt->get()));
  if (rc != SQLITE_DONE) return error(last_error(sqlite3_db_handle(stmt->get())));
  return rows;
}

Result<bool> SqlBridge::close(const std::string& db) {
  const auto it = impl_->open.find(db);
  if (it == impl_->open.end()) return error("database not loaded: " + db);
  // Erasing the entry destroys the Connection and closes the handle; a later load opens the file
  // again and rechecks its migrations.
  impl_->open.erase(it);
  return true;
}

}  // namespace lorvane::db
