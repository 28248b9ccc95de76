#pragma once
// The SQL bridge: migrations registered per database URL, databases loaded by
// URL (pending migrations applied), parameterised statements and selects.
//
// A database URL is "sqlite:" followed by the file's path. The handle a load
// returns is that URL; loading an open URL again returns it unchanged.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "db/migrations.h"
#include "host/support/result.h"

namespace lorvane::db {

using Json = nlohmann::ordered_json;

class SqlBridge {
 public:
  SqlBridge();
  ~SqlBridge();
  SqlBridge(const SqlBridge&) = delete;
  SqlBridge& operator=(const SqlBridge&) = delete;

  // Migrations run when the database at exactly this URL is first loaded; any
  // other URL, even one naming the same file, loads without them.
  void register_migrations(std::string url, std::vector<Migration> migrations);
  // Opens the database and applies its pending migrations; returns the handle
  // the other calls take. A failed load fails again with the same error for
  // the rest of the run: a database that refused once is not half-trusted later.
  Result<std::string> load(const std::string& url);
  // Runs one statement; {rows_affected, last_insert_id}.
  Result<Json> execute(const std::string& db, const std::string& query, const Json& values);
  // Runs one statement; an array of row objects keyed by column name or alias.
  Result<Json> select(const std::string& db, const std::string& query, const Json& values);
  Result<bool> close(const std::string& db);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace lorvane::db
