// Applying, recording and refusing migrations: the bookkeeping that keeps every
// activity database on the same schema history.
#include "db/migration_runner.h"

#include <gtest/gtest.h>

#include "db/checksum.h"
#include "db/sql_bridge.h"
#include "db/sqlite_handle.h"
#include "host/tests/test_support.h"

namespace lorvane::db {
namespace {

using testing::TempHome;
namespace fs = std::filesystem;

// Writes each byte as two lowercase hex digits, high nibble first, so the output is twice as long
// as the input and empty input gives an empty string; for example byte 0xBA gives 'b' (0xBA >> 4 =
// 11) then 'a' (0xBA & 15 = 10).
std::string hex(const std::string& bytes) {
  static const char* kHex = "0123456789abcdef";
  std::string out;
  // Reading bytes as unsigned char keeps the shift in 0..255, so bytes of 0x80 and above index
  // kHex without going negative.
  for (const unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

// The bridge only accepts "sqlite:" followed by a path; a bare "sqlite:" is refused, as the last
// test shows.
std::string url_of(const fs::path& file) {
  return "sqlite:" + file.string();
}

// Loads `file` through a fresh bridge, as a new run of the app would.
Result<std::string> load_in_new_run(const fs::path& file,
                                    std::vector<Migration> migrations = activity_migrations()) {
  // A new bridge per call means no loads or refusals from earlier calls carry over, and
  // registering before loading makes this load apply the list.
  SqlBridge bridge;
  bridge.register_migrations(url_of(file), std::move(migrations));
  return bridge.load(url_of(file));
}

// Loading without registered migrations leaves the schema as it is. On failure the expectations
// record it and a null Json is returned, so the caller's comparison fails instead of dereferencing
// an error.
Json select(const fs::path& file, const std::string& query) {
  SqlBridge bridge;  // no migrations registered: opens the file as it is
  auto handle = bridge.load(url_of(file));
  EXPECT_TRUE(handle.ok()) << handle.error();
  auto rows = bridge.select(url_of(file), query, Json::array());
  EXPECT_TRUE(rows.ok()) << rows.error();
  return rows ? *rows : Json();
}

// Runs one statement with no bound values on the file as it stands; the refusal test uses it to
// tamper with the bookkeeping table between runs.
void run(const fs::path& file, const std::string& query) {
  SqlBridge bridge;
  ASSERT_TRUE(bridge.load(url_of(file)).ok());
  auto done = bridge.execute(url_of(file), query, Json::array());
  ASSERT_TRUE(done.ok()) << done.error();
}

// sha256_digest returns the 32 raw bytes rather than hex text, so hex() is applied before
// comparing; the empty string is checked too.
TEST(db_migration_runner, sha256_digest_is_the_raw_sha256) {
  EXPECT_EQ(hex(sha256_digest("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(hex(sha256_digest("")),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(db_migration_runner, records_each_migration_and_applies_nothing_the_second_time) {
  TempHome home;
  const fs::path file = home.home() / "a.db";
  auto opened = open_connection(file.string());
  ASSERT_TRUE(opened.ok()) << opened.error();
  auto first = apply_migrations(opened->get(), activity_migrations());
  ASSERT_TRUE(first.ok()) << first.error();
  // A fresh file gets all twelve migrations, and the returned number is how many were applied in
  // this call.
  EXPECT_EQ(*first, 12);

  // The timed and installed columns reduce the time and the install stamp to 1 or 0, because their
  // actual values differ from run to run.
  const Json recorded =
      select(file,
             "SELECT version, description, success, hex(checksum) AS checksum, "
             "execution_time >= 0 AS timed, installed_on IS NOT NULL AS installed "
             "FROM _lorvane_migrations ORDER BY version");
  ASSERT_EQ(recorded.size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    const Migration& m = activity_migrations()[i];
    Json expected = {{"version", m.version}, {"description", m.description},
                     {"success", 1},         {"checksum", hex(sha256_digest(m.sql))},
                     {"timed", 1},           {"installed", 1}};
    // SQLite's hex() gives uppercase digits, so the expected lowercase digest is uppercased to
    // match.
    for (char& c : expected["checksum"].get_ref<std::string&>())
      c = static_cast<char>(std::toupper(c));
    EXPECT_EQ(recorded[i], expected);
  }

  auto again = apply_migrations(opened->get(), activity_migrations());
  ASSERT_TRUE(again.ok()) << again.error();
  // Every version is already recorded on this connection, so the second call applies nothing.
  EXPECT_EQ(*again, 0);
  // Drops this handle before fresh bridges open the same file below.
  opened->reset();

  // A later run (a new bridge) finds nothing pending either, and keeps the rows.
  const Json before = select(file, "SELECT * FROM _lorvane_migrations ORDER BY version");
  ASSERT_TRUE(load_in_new_run(file).ok());
  EXPECT_EQ(select(file, "SELECT * FROM _lorvane_migrations ORDER BY version"), before);
}

TEST(db_migration_runner, refuses_a_history_that_does_not_match) {
  const struct {
    const char* name;
    const char* tamper;
    const char* error;
  } cases[] = {
      {"changed text", "UPDATE _lorvane_migrations SET checksum = x'00' WHERE version = 3",
       "migration 3 was applied with a different text (checksum mismatch)"},
      {"recorded failure", "UPDATE _lorvane_migrations SET success = FALSE WHERE version = 11",
       "migration 11 is recorded as failed"},
      {"unknown version",
       "INSERT INTO _lorvane_migrations (version, description, success, checksum, execution_time) "
       "VALUES (13, 'from a newer release', TRUE, x'00', 1)",
       "migration 13 was applied but is not known to this version"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own home, so every tamper starts from a freshly migrated file.
    TempHome home;
    const fs::path file = home.home() / "a.db";
    ASSERT_TRUE(load_in_new_run(file).ok());
    run(file, c.tamper);

    // A bridge that has not loaded this file before, so the refusal comes from the tampered
    // history alone.
    SqlBridge bridge;
    bridge.register_migrations(url_of(file), activity_migrations());
    auto refused = bridge.load(url_of(file));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), c.error);
    // The refusal holds for the rest of the run, even once the cause is gone.
    EXPECT_EQ(bridge.load(url_of(file)).error(), c.error);
    // A refused load leaves the URL unloaded, so later queries fail with "database not loaded"
    // rather than reaching the file.
    EXPECT_EQ(bridge.select(url_of(file), "SELECT 1", Json::array()).error(),
              "database not loaded: " + url_of(file));
  }
}

TEST(db_migration_runner, failing_migration_leaves_nothing_behind) {
  TempHome home;
  const fs::path file = home.home() / "a.db";
  // Migration 2 fails on its third statement, after creating a table and altering table one. The
  // checks below show both of those are undone, version 1 stays recorded and version 3 is never
  // tried.
  std::vector<Migration> list = {
      {1, "one", "CREATE TABLE one (x INTEGER);"},
      {2, "two",
       "CREATE TABLE two (x INTEGER);\nALTER TABLE one ADD COLUMN y TEXT;\nINSERT INTO missing "
       "VALUES (1);"},
      {3, "three", "CREATE TABLE three (x INTEGER);"},
  };
  auto failed = load_in_new_run(file, list);
  ASSERT_FALSE(failed.ok());
  // The error reads "migration <version> (<description>) failed: " followed by SQLite's message.
  EXPECT_EQ(failed.error(), "migration 2 (two) failed: no such table: missing");
  EXPECT_EQ(select(file, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"),
            Json::parse(R"([{"name": "_lorvane_migrations"}, {"name": "one"}])"));
  EXPECT_EQ(select(file, "SELECT name FROM pragma_table_info('one')"),
            Json::parse(R"([{"name": "x"}])"));
  EXPECT_EQ(select(file, "SELECT version FROM _lorvane_migrations"),
            Json::parse(R"([{"version": 1}])"));

  // A fixed release picks up where the failure stopped.
  list[1].sql = "CREATE TABLE two (x INTEGER);";
  // This works because migration 1's text is unchanged, so its checksum matches, and version 2 was
  // never recorded, so its new text is not a mismatch; only 2 and 3 run.
  ASSERT_TRUE(load_in_new_run(file, list).ok());
  EXPECT_EQ(select(file, "SELECT group_concat(version) AS v FROM _lorvane_migrations"),
            Json::parse(R"([{"v": "1,2,3"}])"));
}

TEST(db_migration_runner, applies_in_version_order_and_refuses_duplicate_versions) {
  TempHome home;
  const fs::path file = home.home() / "a.db";
  // Listed out of order: 2 depends on 1.
  ASSERT_TRUE(load_in_new_run(
                  file, {{2, "b", "INSERT INTO t VALUES (2);"}, {1, "a", "CREATE TABLE t (x);"}})
                  .ok());
  // Table t holds the 2, so the insert ran after the CREATE: the list is applied by version, not
  // by list position.
  EXPECT_EQ(select(file, "SELECT x FROM t"), Json::parse(R"([{"x": 2}])"));

  auto twice =
      load_in_new_run(home.home() / "b.db", {{1, "a", "SELECT 1;"}, {1, "again", "SELECT 2;"}});
  ASSERT_FALSE(twice.ok());
  EXPECT_EQ(twice.error(), "migration 1 is listed twice");
}

TEST(db_migration_runner, other_url_for_the_same_file_loads_without_migrations) {
  TempHome home;
  const fs::path file = home.home() / "a.db";
  SqlBridge bridge;
  bridge.register_migrations(url_of(file), activity_migrations());
  // The "/./" segment names the same file under a different string. Migrations are registered for
  // the exact URL string, so this load sees an empty schema.
  const std::string other = "sqlite:" + (home.home() / "." / "a.db").string();
  ASSERT_TRUE(bridge.load(other).ok());
  EXPECT_EQ(bridge.select(other, "SELECT count(*) AS n FROM sqlite_schema", Json::array()).value(),
            Json::parse(R"([{"n": 0}])"));
  // The registered URL still migrates the same file.
  ASSERT_TRUE(bridge.load(url_of(file)).ok());
  // Loading the registered URL migrated the shared file, and the other URL's connection now sees
  // the tasks table.
  EXPECT_EQ(bridge.select(other, "SELECT count(*) AS n FROM tasks", Json::array()).value(),
            Json::parse(R"([{"n": 0}])"));
}

TEST(db_migration_runner, unusable_files_fail_to_load_and_keep_failing) {
  TempHome home;
  const fs::path garbage = home.home() / "garbage.db";
  // 4096 bytes of 'x' do not form a SQLite file, so opening it gives "file is not a database".
  testing::write_all(garbage, std::string(4096, 'x'));
  const fs::path in_missing_folder = home.home() / "nowhere" / "a.db";
  const struct {
    std::string url, error;
  } cases[] = {
      {url_of(garbage), "file is not a database"},
      {url_of(in_missing_folder), "unable to open database file"},
      {"postgres://localhost/db",
       "invalid database url: postgres://localhost/db (expected sqlite: followed by a path)"},
      {"sqlite:", "invalid database url: sqlite: (expected sqlite: followed by a path)"},
  };
  SqlBridge bridge;
  for (const auto& c : cases) {
    // Registering migrations for each URL, including the invalid ones, does not change the load
    // error.
    bridge.register_migrations(c.url, activity_migrations());
    EXPECT_EQ(bridge.load(c.url).error(), c.error) << c.url;
  }
  // The folder appearing later does not revive a load that failed in this run.
  fs::create_directories(in_missing_folder.parent_path());
  // The bridge keeps the earlier failure for this URL even though the folder now exists.
  EXPECT_EQ(bridge.load(url_of(in_missing_folder)).error(), "unable to open database file");
  // The failed load did not write to the unusable file.
  EXPECT_EQ(testing::read_all(garbage), std::string(4096, 'x'));
}

}  // namespace
}  // namespace lorvane::db
