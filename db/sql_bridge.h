#pragma once
// The SQL bridge: migrations registered per database URL, databases loaded by
// URL (pending migrations applied), parameterised statements and selects.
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

  // Migrations run when the database at exactly this URL is first loaded.
  void register_migrations(std::string url, std::vector<Migration> migrations);
  // Returns the handle text the other calls take.
  Result<std::string> load(const std::string& url);
  // {rows_affected, last_insert_id}
  Result<Json> execute(const std::string& db, const std::string& query, const Json& values);
  // Array of row objects keyed by column name.
  Result<Json> select(const std::string& db, const std::string& query, const Json& values);
  Result<bool> close(const std::string& db);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace lorvane::db
