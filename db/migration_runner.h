#pragma once
// Brings a database up to date with an ordered list of migrations, keeping one
// bookkeeping row per applied migration inside the same database.
#include <sqlite3.h>

#include <vector>

#include "db/migrations.h"
#include "host/support/result.h"

namespace lorvane::db {

// Columns: version, description, installed_on, success, checksum (SHA-256 of
// the exact SQL text) and execution_time (nanoseconds).
inline constexpr const char* kMigrationTable = "_lorvane_migrations";

// Refuses a database whose history does not match `migrations` (a recorded
// failure, a changed text, a version the list does not know), then runs every
// pending migration in ascending version order, each in its own transaction.
// Returns how many were applied.
Result<int> apply_migrations(sqlite3* db, const std::vector<Migration>& migrations);

}  // namespace lorvane::db
