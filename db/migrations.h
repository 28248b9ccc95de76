#pragma once
// The ordered schema history of the activity database. Each migration's SQL
// text is stored as a checksum in every database that applied it, so a
// shipped text never changes, not even a comment: a schema change is always a
// new migration with the next version.
#include <cstdint>
#include <string>
#include <vector>

namespace lorvane::db {

// Migrations only ever move forward; there is no way back.
enum class MigrationKind { up };

struct Migration {
  int64_t version;
  std::string description;
  std::string sql;  // one script of one or more statements
  MigrationKind kind = MigrationKind::up;
};

// The activity database's migrations, in the order they apply.
const std::vector<Migration>& activity_migrations();

}  // namespace lorvane::db
