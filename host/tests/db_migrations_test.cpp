// The activity schema as the twelve migrations leave it, read back from the
// database itself rather than from the migration text.
#include "db/migrations.h"

#include <gtest/gtest.h>

#include "db/checksum.h"
#include "db/sql_bridge.h"
#include "host/tests/test_support.h"

namespace lorvane::db {
namespace {

using testing::TempHome;

// A database file in a private folder, loaded through the bridge.
class ActivityDb {
 public:
  // url_ is built from home_ in the initializer list. This relies on home_ being declared before
  // url_, because members are initialized in declaration order. The default list is all twelve
  // migrations; first(n) stands in for an older release.
  explicit ActivityDb(std::vector<Migration> migrations = activity_migrations())
      : url_("sqlite:" + (home_.home() / "activity.db").string()) {
    bridge_.register_migrations(url_, std::move(migrations));
  }
  // Returns the handle string on success or the bridge's error text, so tests can check either.
  Result<std::string> load() { return bridge_.load(url_); }
  // Reloads with another migration list, as a later release would.
  Result<std::string> reload_with(std::vector<Migration> migrations) {
    (void)bridge_.close(url_);
    // close's result is ignored, so reload works whether or not an earlier load succeeded.
    // Registering the new list and loading again applies only versions not yet recorded, e.g. 8 to
    // 12 after first(7).
    bridge_.register_migrations(url_, std::move(migrations));
    return bridge_.load(url_);
  }
  // A failed query records a test failure and returns an empty array, so the test goes on
  // comparing rather than crashing.
  Json select(const std::string& query, const Json& values = Json::array()) {
    auto rows = bridge_.select(url_, query, values);
    EXPECT_TRUE(rows.ok()) << query << ": " << rows.error();
    return rows ? *rows : Json::array();
  }
  // Returns the Result unchecked so tests can expect a rejection, as the CHECK tests do.
  Result<Json> execute(const std::string& query, const Json& values = Json::array()) {
    return bridge_.execute(url_, query, values);
  }
  // The ASSERT inside a void helper stops only this helper on failure, not the calling test.
  void run(const std::string& query, const Json& values = Json::array()) {
    auto done = execute(query, values);
    ASSERT_TRUE(done.ok()) << query << ": " << done.error();
  }

 private:
  // Declared first so the private folder exists before url_ is built from it; the bridge comes
  // before url_ too, but its constructor does not use url_.
  TempHome home_;
  SqlBridge bridge_;
  std::string url_;
};

// The first count migrations in list order; count must not exceed the list size, or the end
// iterator runs past the vector.
std::vector<Migration> first(size_t count) {
  const auto& all = activity_migrations();
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)};
}

// One PRAGMA table_info row: name, declared type, not null, default, primary key.
Json column(const char* name, const char* type, int notnull = 0, Json dflt = nullptr, int pk = 0) {
  return Json{
      {"name", name}, {"type", type}, {"notnull", notnull}, {"dflt_value", dflt}, {"pk", pk}};
}

TEST(db_migrations, list_is_twelve_ascending_up_migrations) {
  const auto& list = activity_migrations();
  ASSERT_EQ(list.size(), 12u);
  for (size_t i = 0; i < list.size(); ++i) {
    // Versions run 1 to 12 with no gaps: the migration at index i is version i + 1.
    EXPECT_EQ(list[i].version, static_cast<int64_t>(i + 1));
    EXPECT_EQ(list[i].kind, MigrationKind::up);
    EXPECT_FALSE(list[i].sql.empty());
  }
  EXPECT_EQ(list[0].description, "initial schema");
  EXPECT_EQ(list[7].description, "task lifecycle: status, surfaced_on, closed_at");
  EXPECT_EQ(list[8].description, "tasks: flow_mode (opt-in 30-min auto-chain pomodoros)");
  EXPECT_EQ(list[11].description, "import_events: one row per successful .docx import");
}

// Every database that applied a migration stores this digest of its text, so
// an edited text (a comment, a space) would lock those databases out.
TEST(db_migrations, texts_are_frozen) {
  // One lowercase hex digest per migration, in version order.
  const char* expected[] = {
      "a7666444a6c5ee213e889a644fe2cce6ea366d8c5aeef0757eca1197fc5ae68d",
      "6f65f20b6c144f5d97a6b334bef12f2f7f750975e79c94e6be2eb9fb97c6efe4",
      "2ac5a1e0514261c7b38ad184107257942fd4301afb4f2823ce03f8ee44829c22",
      "a8357bac0d108d91c4401bee52a656a53ad5b847d53ec3be9323bc686320aeac",
      "b8a3bd6ea7ec6e44615700fd1b810e175da88a49f4478b560456576adcb864e2",
      "51678bd32acae67bac352a9be448a30d8f874af2aea8a7e01168de542652363b",
      "a35bce4f496d76d88faf5efe82da33c02c4392f07bb8756880c88d4324e91ba0",
      "fb149011cb0f004f595bd05e637e1c02d7b2df15abb438f9a8d752896cc11fcf",
      "b2abd382f4b451dad6c4a1bab44c0e85eb704700785a0112729448a1f3f49e38",
      "f0604e396faf22499920b3d623eb311b61d17af3b04cb0cf4e064b5d8547f382",
      "9d26596bbf7742f875ee1c976a737209247dd585085b64c941d28e21d200c177",
      "80be813d4cdb3a070248c1ffe5e3eac38928cbe71c60087a939e3a2b26837d69",
  };
  const auto& list = activity_migrations();
  // Adding a migration also needs a new digest here, or this size check fails.
  ASSERT_EQ(list.size(), std::size(expected));
  for (size_t i = 0; i < list.size(); ++i) {
    std::string hex;
    // The same nibble-to-hex conversion as hex() in the runner test, giving lowercase digits to
    // match the list.
    for (const unsigned char c : sha256_digest(list[i].sql)) {
      hex += "0123456789abcdef"[c >> 4];
      hex += "0123456789abcdef"[c & 15];
    }
    EXPECT_EQ(hex, expected[i]) << "migration " << list[i].version;
  }
}

TEST(db_migrations, new_file_has_exactly_the_tables_and_columns_in_order) {
  ActivityDb db;
  ASSERT_TRUE(db.load().ok());

  // Columns are compared as ordered arrays, so a column added in the wrong place or with another
  // type, NOT NULL flag or default fails even if the names match.
  const std::vector<std::pair<std::string, Json>> expected = {
      {"sessions",
       {column("id", "INTEGER", 0, nullptr, 1), column("started_at", "TEXT", 1),
        column("ended_at", "TEXT"), column("active_seconds", "INTEGER", 1, "0"),
        column("idle_seconds", "INTEGER", 1, "0")}},
      {"tasks",
       {column("id", "INTEGER", 0, nullptr, 1), column("text", "TEXT", 1),
        column("done", "INTEGER", 1, "0"), column("pomodoro_estimate", "INTEGER"),
        column("created_at", "TEXT", 1), column("completed_at", "TEXT"), column("project", "TEXT"),
        column("activity", "TEXT"), column("status", "TEXT", 1, "'open'"),
        column("surfaced_on", "TEXT"), column("closed_at", "TEXT"),
        column("flow_mode", "INTEGER", 1, "0"), column("scene_id", "TEXT"),
        column("compendium_kind", "TEXT"), column("compendium_slug", "TEXT")}},
      {"pomodoros",
       {column("id", "INTEGER", 0, nullptr, 1), column("session_id", "INTEGER", 1),
        column("task_id", "INTEGER"), column("started_at", "TEXT", 1), column("ended_at", "TEXT"),
        column("kind", "TEXT", 1), column("completed", "INTEGER", 1, "0"),
        column("words_at_start", "INTEGER"), column("words_at_end", "INTEGER"),
        column("active_seconds", "INTEGER"), column("idle_seconds", "INTEGER"),
        column("project", "TEXT"), column("scene_id", "TEXT"), column("activity", "TEXT"),
        column("doc_type", "TEXT"), column("doc_name", "TEXT"), column("cluster_name", "TEXT"),
        column("mode", "TEXT")}},
      {"idle_gaps",
       {column("id", "INTEGER", 0, nullptr, 1), column("session_id", "INTEGER", 1),
        column("started_at", "TEXT", 1), column("ended_at", "TEXT", 1),
        column("duration_seconds", "INTEGER", 1), column("cause", "TEXT"),
        column("cause_note", "TEXT")}},
      {"drafts",
       {column("id", "INTEGER", 0, nullptr, 1), column("title", "TEXT"),
        column("body", "TEXT", 1, "''"), column("updated_at", "TEXT", 1)}},
      {"cluster_canvases",
       {column("id", "INTEGER", 0, nullptr, 1), column("title", "TEXT"),
        column("created_at", "TEXT", 1), column("updated_at", "TEXT", 1),
        column("last_opened_at", "TEXT", 1)}},
      {"cluster_nodes",
       {column("id", "INTEGER", 0, nullptr, 1), column("canvas_id", "INTEGER", 1),
        column("text", "TEXT", 1), column("x", "REAL", 1), column("y", "REAL", 1),
        column("parent_id", "INTEGER"), column("is_nucleus", "INTEGER", 1, "0")}},
      {"activity_samples",
       {column("id", "INTEGER", 0, nullptr, 1), column("session_id", "INTEGER", 1),
        column("taken_at", "TEXT", 1), column("active_seconds_total", "INTEGER", 1),
        column("idle_seconds_total", "INTEGER", 1)}},
      {"import_events",
       {column("id", "INTEGER", 0, nullptr, 1), column("project", "TEXT", 1),
        column("ts", "TEXT", 1), column("filename", "TEXT", 1), column("chapters", "INTEGER", 1),
        column("scenes", "INTEGER", 1), column("words", "INTEGER", 1)}},
  };

  Json names = Json::array();
  for (const auto& [table, _] : expected) names.push_back(table);
  // Sorting matches the query's ORDER BY name, so both lists are compared in the same order.
  std::sort(names.begin(), names.end());
  Json actual_names = Json::array();
  // Filtering out sqlite_ names drops SQLite's own tables, such as the sequence table that
  // AUTOINCREMENT creates. Filtering out the bookkeeping table keeps only the activity schema.
  for (const Json& row :
       db.select("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                 "AND name <> '_lorvane_migrations' ORDER BY name"))
    actual_names.push_back(row["name"]);
  EXPECT_EQ(actual_names, names);

  for (const auto& [table, columns] : expected) {
    EXPECT_EQ(db.select("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info($1)",
                        {table}),
              columns)
        << table;
  }
  // Only import_events keeps deleted ids from coming back.
  EXPECT_EQ(db.select("SELECT name FROM sqlite_schema WHERE sql LIKE '%AUTOINCREMENT%'"),
            Json::parse(R"([{"name": "import_events"}])"));
}

TEST(db_migrations, new_file_has_exactly_the_indexes) {
  ActivityDb db;
  ASSERT_TRUE(db.load().ok());
  // name -> (table, columns with their order)
  const Json expected = Json::parse(R"({
    "idx_activity_samples_session": ["activity_samples", "session_id"],
    "idx_cluster_nodes_canvas": ["cluster_nodes", "canvas_id"],
    "idx_idle_gaps_session": ["idle_gaps", "session_id"],
    "idx_import_events_project_ts": ["import_events", "project", "ts DESC"],
    "idx_pomodoros_activity": ["pomodoros", "activity"],
    "idx_pomodoros_project": ["pomodoros", "project"],
    "idx_pomodoros_scene_id": ["pomodoros", "scene_id"],
    "idx_pomodoros_session": ["pomodoros", "session_id"],
    "idx_pomodoros_task": ["pomodoros", "task_id"],
    "idx_tasks_done": ["tasks", "done"],
    "idx_tasks_project": ["tasks", "project"],
    "idx_tasks_status": ["tasks", "status"],
    "idx_tasks_surfaced_on": ["tasks", "surfaced_on"]
  })");

  Json actual = Json::object();
  // Covers every table, the bookkeeping table included, so an index added anywhere is counted.
  const Json tables =
      db.select("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
  for (const Json& table : tables) {
    for (const Json& index :
         db.select("SELECT name, origin, \"unique\" FROM pragma_index_list($1) ORDER BY name",
                   Json::array({table["name"]}))) {
      if (index["origin"] == "pk") continue;  // the bookkeeping table's own key
      // Origin "c" marks an index made by CREATE INDEX, and unique 0 rules out unique indexes, so
      // a UNIQUE constraint would fail here.
      EXPECT_EQ(index["origin"], "c") << index;
      EXPECT_EQ(index["unique"], 0) << index;
      Json entry = Json::array({table["name"]});
      for (const Json& col : db.select(
               "SELECT name, \"desc\" FROM pragma_index_xinfo($1) WHERE key = 1 ORDER BY seqno",
               Json::array({index["name"]})))
        entry.push_back(col["name"].get<std::string>() + (col["desc"] == 1 ? " DESC" : ""));
      actual[index["name"].get<std::string>()] = entry;
    }
  }
  // Only the expected names are copied, with missing ones as null, so a failure shows which
  // expected index is wrong or absent; the size check after it catches extra indexes.
  Json sorted = Json::object();
  for (const auto& [key, _] : expected.items())
    sorted[key] = actual.contains(key) ? actual[key] : Json();
  EXPECT_EQ(sorted, expected);
  EXPECT_EQ(actual.size(), expected.size()) << actual.dump();
}

TEST(db_migrations, new_file_has_the_checks_and_the_three_seed_rows) {
  ActivityDb db;
  ASSERT_TRUE(db.load().ok());
  const Json schema = db.select("SELECT name, sql FROM sqlite_schema WHERE name = 'pomodoros'");
  ASSERT_EQ(schema.size(), 1u);
  // The CREATE TABLE text is searched for exact substrings, so even a spacing change in the schema
  // text fails here.
  const std::string text = schema[0]["sql"];
  EXPECT_NE(text.find("kind TEXT NOT NULL CHECK (kind IN ('work', 'break'))"), std::string::npos)
      << text;
  EXPECT_NE(
      text.find("mode TEXT CHECK (mode IS NULL OR mode IN ('pom_break', 'flow', 'open_ended'))"),
      std::string::npos)
      << text;
  // Only pomodoros has a CHECK, and no table declares REFERENCES, so no foreign keys constrain
  // inserts.
  EXPECT_EQ(db.select("SELECT name FROM sqlite_schema WHERE instr(sql, 'CHECK') > 0"),
            Json::parse(R"([{"name": "pomodoros"}])"));
  EXPECT_EQ(db.select("SELECT count(*) AS n FROM sqlite_schema WHERE sql LIKE '%REFERENCES%'"),
            Json::parse(R"([{"n": 0}])"));

  EXPECT_EQ(
      db.select("SELECT * FROM drafts"),
      Json::parse(
          R"([{"id": 1, "title": "The Vignette", "body": "", "updated_at": "1970-01-01T00:00:00Z"}])"));
  EXPECT_EQ(db.select("SELECT * FROM cluster_canvases"),
            Json::parse(R"([{"id": 1, "title": "cluster",
      "created_at": "1970-01-01T00:00:00Z", "updated_at": "1970-01-01T00:00:00Z",
      "last_opened_at": "1970-01-01T00:00:00Z"}])"));
  // typeof(x) confirms the coordinates are stored as REAL, not as the integers 300 and 220.
  EXPECT_EQ(db.select("SELECT *, typeof(x) AS tx FROM cluster_nodes"),
            Json::parse(R"([{"id": 1, "canvas_id": 1, "text": "memory", "x": 300.0, "y": 220.0,
                            "parent_id": null, "is_nucleus": 1, "tx": "real"}])"));
  // Apart from the three seeded tables, a new database starts empty.
  for (const char* empty :
       {"sessions", "tasks", "pomodoros", "idle_gaps", "activity_samples", "import_events"})
    EXPECT_EQ(db.select(std::string("SELECT count(*) AS n FROM ") + empty),
              Json::parse(R"([{"n": 0}])"))
        << empty;
}

TEST(db_migrations, kind_and_mode_checks_reject_other_values) {
  ActivityDb db;
  ASSERT_TRUE(db.load().ok());
  // Matching is case-sensitive, the empty string is not NULL and is refused, and a NULL kind is
  // refused even though a NULL mode is allowed.
  const struct {
    Json kind, mode;
    bool accepted;
  } cases[] = {
      {"work", "pom_break", true}, {"work", "flow", true},      {"work", "open_ended", true},
      {"break", nullptr, true},    {"rest", nullptr, false},    {"Work", "flow", false},
      {"work", "Flow", false},     {"work", "pomodoro", false}, {"work", "", false},
      {nullptr, "flow", false},
  };
  for (const auto& c : cases) {
    // session_id 1 has no sessions row; the insert still goes through because no table declares
    // REFERENCES.
    auto inserted = db.execute(
        "INSERT INTO pomodoros (session_id, started_at, kind, mode) VALUES (1, 'now', $1, $2)",
        {c.kind, c.mode});
    EXPECT_EQ(inserted.ok(), c.accepted) << c.kind << " " << c.mode;
    // Only rejections that were expected and happened are checked for "constraint failed", which
    // covers the NOT NULL case as well as the CHECK cases.
    if (!c.accepted && !inserted) {
      EXPECT_TRUE(inserted.error().find("constraint failed") != std::string::npos)
          << inserted.error();
    }
  }
  // The check also guards updates of existing rows.
  auto updated = db.execute("UPDATE pomodoros SET mode = 'sprint'");
  // The update reaches the rows accepted above, so the CHECK guards changes as well as inserts.
  ASSERT_FALSE(updated.ok());
  EXPECT_NE(updated.error().find("CHECK constraint failed"), std::string::npos) << updated.error();
}

TEST(db_migrations, version_7_database_migrates_with_backfills) {
  // Only versions 1 to 7 are applied, giving a file as an older release would leave it, without
  // the columns added later.
  ActivityDb db(first(7));
  ASSERT_TRUE(db.load().ok());
  // Rows use only columns that exist at version 7, so status, surfaced_on, closed_at and flow_mode
  // must come from later migrations.
  db.run(
      "INSERT INTO tasks (text, done, created_at) VALUES ('finished', 1, "
      "'2024-03-05T23:30:00.000Z')");
  db.run(
      "INSERT INTO tasks (text, done, created_at) VALUES ('pending', 0, "
      "'2023-12-31T08:00:00.000Z')");
  db.run(
      "INSERT INTO pomodoros (session_id, started_at, kind, completed) VALUES (1, "
      "'2024-03-05T10:00:00.000Z', "
      "'work', 1)");
  db.run(
      "INSERT INTO pomodoros (session_id, started_at, kind) VALUES (1, '2024-03-05T10:25:00.000Z', "
      "'break')");
  db.run(
      "INSERT INTO pomodoros (session_id, started_at, kind) VALUES (1, '2024-03-05T10:30:00.000Z', "
      "'work')");

  // The same file is reloaded with all twelve migrations, so only 8 to 12 run against the existing
  // rows.
  auto reloaded = db.reload_with(activity_migrations());
  ASSERT_TRUE(reloaded.ok()) << reloaded.error();

  // status follows done (1 gives "done", 0 gives "open"). surfaced_on equals the first ten
  // characters of created_at, so 23:30 on 2024-03-05 stays 2024-03-05. closed_at stays null even
  // for the finished task.
  EXPECT_EQ(
      db.select(
          "SELECT text, done, status, surfaced_on, closed_at, flow_mode FROM tasks ORDER BY id"),
      Json::parse(R"([
              {"text": "finished", "done": 1, "status": "done", "surfaced_on": "2024-03-05", "closed_at": null,
               "flow_mode": 0},
              {"text": "pending", "done": 0, "status": "open", "surfaced_on": "2023-12-31", "closed_at": null,
               "flow_mode": 0}])"));
  // Both work rows get "pom_break" whether or not completed was set, and the break row's mode
  // stays null.
  EXPECT_EQ(db.select("SELECT kind, mode FROM pomodoros ORDER BY id"),
            Json::parse(R"([{"kind": "work", "mode": "pom_break"}, {"kind": "break", "mode": null},
                            {"kind": "work", "mode": "pom_break"}])"));
  // All twelve versions are recorded after the upgrade.
  EXPECT_EQ(
      db.select(
          "SELECT group_concat(version) AS versions FROM (SELECT version FROM _lorvane_migrations "
          "ORDER BY version)"),
      Json::parse(R"([{"versions": "1,2,3,4,5,6,7,8,9,10,11,12"}])"));
}

}  // namespace
}  // namespace lorvane::db
