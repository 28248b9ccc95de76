/*
 * Brings a SQLite database up to date from a list of migrations, keeping one bookkeeping row per
 * applied version in kMigrationTable. apply_migrations indexes the list by version, creates the
 * table, reads what is recorded and validates that history with check_history before anything
 * runs. It then walks pending versions in ascending order through apply_one. apply_one re-reads
 * the table inside a BEGIN IMMEDIATE transaction, runs the script, writes its row with record and
 * commits, calling roll_back on any failure. The stored checksum is the SHA-256 of the exact SQL
 * text, so any byte change to a shipped migration makes later loads fail.
 */
#include "db/migration_runner.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <string>

#include "db/checksum.h"
#include "db/sqlite_handle.h"

namespace lorvane::db {
namespace {

// One bookkeeping row as read back: whether it succeeded and its raw digest bytes.
struct Recorded {
  bool success = false;
  std::string checksum;
};

// IF NOT EXISTS makes this a no-op on every load after the first; checksum holds the raw bytes
// from sha256_digest, not hex.
std::string table_sql() {
  return std::string("CREATE TABLE IF NOT EXISTS ") + kMigrationTable +
         " (\n"
         "    version BIGINT PRIMARY KEY,\n"
         "    description TEXT NOT NULL,\n"
         "    installed_on TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,\n"
         "    success BOOLEAN NOT NULL,\n"
         "    checksum BLOB NOT NULL,\n"
         "    execution_time BIGINT NOT NULL\n"
         ")";
}

// With -1 SQLite reads up to the terminating NUL and compiles only the first statement, since no
// tail pointer is asked for.
Result<Statement> prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
    return error(last_error(db));
  return Statement(raw);
}

// Keyed by version, which is the table's primary key, so each version appears once and the map
// keeps them sorted.
Result<std::map<int64_t, Recorded>> read_recorded(sqlite3* db) {
  auto stmt = prepare(db, std::string("SELECT version, success, checksum FROM ") + kMigrationTable);
  if (!stmt) return std::move(stmt).take_error();
  std::map<int64_t, Recorded> recorded;
  int rc;
  while ((rc = sqlite3_step(stmt->get())) == SQLITE_ROW) {
    // A zero-length blob comes back as a null pointer and is stored as an empty checksum, which
    // never equals a real 32-byte digest.
    const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt->get(), 2));
    const int size = sqlite3_column_bytes(stmt->get(), 2);
    recorded[sqlite3_column_int64(stmt->get(), 0)] = {
        sqlite3_column_int(stmt->get(), 1) != 0,
        blob != nullptr ? std::string(blob, size) : std::string()};
  }
  // Stepping that stopped on anything but SQLITE_DONE failed mid-read, so the partial map is
  // discarded.
  if (rc != SQLITE_DONE) return error(last_error(db));
  return recorded;
}

// Failed rows are searched across the whole history first, so with a mismatch at version 2 and a
// failure at version 5 the failure at 5 is reported.
Status check_history(const std::map<int64_t, Recorded>& recorded,
                     const std::map<int64_t, const Migration*>& known) {
  for (const auto& [version, row] : recorded) {
    if (!row.success)
      return error("migration " + std::to_string(version) + " is recorded as failed");
  }
  for (const auto& [version, row] : recorded) {
    const auto it = known.find(version);
    if (it == known.end())
      return error("migration " + std::to_string(version) +
                   " was applied but is not known to this version");
    // The shipped text is rehashed for each recorded version on every load; one changed byte, a
    // comment included, fails here.
    if (row.checksum != sha256_digest(it->second->sql))
      return error("migration " + std::to_string(version) +
                   " was applied with a different text (checksum mismatch)");
  }
  return {};
}

// success is written as TRUE because this row is only inserted after the script ran, inside the
// same transaction.
Status record(sqlite3* db, const Migration& m, int64_t nanoseconds) {
  auto stmt = prepare(db, std::string("INSERT INTO ") + kMigrationTable +
                              " (version, description, success, checksum, execution_time)"
                              " VALUES (?1, ?2, TRUE, ?3, ?4)");
  if (!stmt) return std::move(stmt).take_error();
  const std::string checksum = sha256_digest(m.sql);
  sqlite3_bind_int64(stmt->get(), 1, m.version);
  sqlite3_bind_text64(stmt->get(), 2, m.description.data(), m.description.size(), SQLITE_TRANSIENT,
                      SQLITE_UTF8);
  sqlite3_bind_blob64(stmt->get(), 3, checksum.data(), checksum.size(), SQLITE_TRANSIENT);
  sqlite3_bind_int64(stmt->get(), 4, nanoseconds);
  if (sqlite3_step(stmt->get()) != SQLITE_DONE) return error(last_error(db));
  return {};
}

void roll_back(sqlite3* db) {
  // A failing statement may already have ended the transaction on its own.
  if (sqlite3_get_autocommit(db) == 0) (void)exec_script(db, "ROLLBACK");
}

// Runs one migration and its bookkeeping row in one transaction; returns
// whether it ran (another connection may have applied it meanwhile).
Result<bool> apply_one(sqlite3* db, const Migration& m) {
  const std::string label = "migration " + std::to_string(m.version) + " (" + m.description + ")";
  // IMMEDIATE takes the write lock up front, so two processes loading the same
  // file cannot both decide the migration is pending.
  if (auto begun = exec_script(db, "BEGIN IMMEDIATE"); !begun)
    return error(label + " failed: " + begun.error());
  auto recorded = read_recorded(db);
  if (!recorded) {
    roll_back(db);
    return error(label + " failed: " + recorded.error());
  }
  // Another connection committed this version after the outer read; rolling back releases the
  // write lock and false keeps it out of the count.
  if (recorded->contains(m.version)) {
    roll_back(db);
    return false;
  }
  // Only the script itself is timed, on the monotonic steady clock; the nanoseconds go into
  // execution_time.
  const auto started = std::chrono::steady_clock::now();
  if (auto ran = exec_script(db, m.sql); !ran) {
    roll_back(db);
    return error(label + " failed: " + ran.error());
  }
  const auto elapsed = std::chrono::steady_clock::now() - started;
  const int64_t nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count();
  if (auto recorded_ok = record(db, m, nanoseconds); !recorded_ok) {
    roll_back(db);
    return error(label + " failed: " + recorded_ok.error());
  }
  // A COMMIT that fails, for example on a lock still busy after the timeout, may leave the
  // transaction open, hence the roll_back.
  if (auto committed = exec_script(db, "COMMIT"); !committed) {
    roll_back(db);
    return error(label + " failed: " + committed.error());
  }
  return true;
}

}  // namespace

Result<int> apply_migrations(sqlite3* db, const std::vector<Migration>& migrations) {
  std::map<int64_t, const Migration*> known;  // ordered by version
  for (const Migration& m : migrations) {
    // A list holding version 2 twice fails here, before the database is touched.
    if (!known.emplace(m.version, &m).second)
      return error("migration " + std::to_string(m.version) + " is listed twice");
  }
  if (auto made = exec_script(db, table_sql()); !made) return std::move(made).take_error();
  auto recorded = read_recorded(db);
  if (!recorded) return std::move(recorded).take_error();
  // History is validated before any script runs, so a refused database is changed by this call
  // only through creating the table.
  if (auto history = check_history(*recorded, known); !history)
    return std::move(history).take_error();

  int applied = 0;
  for (const auto& [version, m] : known) {
    // Versions recorded at the start are skipped; ones another process applied since then are
    // caught inside apply_one.
    if (recorded->contains(version)) continue;
    auto ran = apply_one(db, *m);
    if (!ran) return std::move(ran).take_error();
    // Example: recorded 1 to 10 and known 1 to 12 runs 11 and 12 and returns 2, or 1 if another
    // connection applied 11 first.
    if (*ran) ++applied;
  }
  return applied;
}

}  // namespace lorvane::db
