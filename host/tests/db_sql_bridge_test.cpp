// Statements through the bridge: placeholders, value types both ways, results
// of execute and select, and bad input answered with an error text.
#include "db/sql_bridge.h"

#include <gtest/gtest.h>

#include "host/tests/test_support.h"

namespace lorvane::db {
namespace {

using testing::TempHome;

// Each test gets its own temporary home, a bridge, and a URL naming bridge.db inside that home.
// The url initialiser reads home, so home must stay declared before url.
class db_sql_bridge : public ::testing::Test {
 protected:
  // Table t is created with three columns that have no declared type. SQLite then stores each
  // value with the storage class it was bound as, which is what the typeof checks below depend on.
  void SetUp() override {
    ASSERT_TRUE(bridge.load(url).ok());
    ASSERT_TRUE(bridge.execute(url, "CREATE TABLE t (a, b, c)", Json::array()).ok());
  }
  // A failed select records a non-fatal failure that shows the query and the bridge's error text.
  // It then returns a default Json, so the caller's comparison fails instead of dereferencing an
  // error.
  Json select(const std::string& query, const Json& values = Json::array()) {
    auto rows = bridge.select(url, query, values);
    EXPECT_TRUE(rows.ok()) << query << ": " << rows.error();
    return rows ? *rows : Json();
  }
  // Same pattern as select: a failure is reported with its query and error text, and a default
  // Json is returned.
  Json execute(const std::string& query, const Json& values = Json::array()) {
    auto done = bridge.execute(url, query, values);
    EXPECT_TRUE(done.ok()) << query << ": " << done.error();
    return done ? *done : Json();
  }

  TempHome home;
  SqlBridge bridge;
  std::string url = "sqlite:" + (home.home() / "bridge.db").string();
};

// Booleans come back as the integers 1 and 0, so a JSON boolean does not survive the round trip.
// An unsigned value that fits in int64, such as INT64_MAX, is stored as a signed integer.
TEST_F(db_sql_bridge, values_bind_as_sqlite_values_and_come_back_as_json) {
  const struct {
    Json in;
    Json out;
    const char* type;
  } cases[] = {
      {nullptr, nullptr, "null"},
      {true, 1, "integer"},
      {false, 0, "integer"},
      {0, 0, "integer"},
      {-7, -7, "integer"},
      {int64_t{9007199254740993}, int64_t{9007199254740993},
       "integer"},  // beyond a double's precision
      {INT64_MIN, INT64_MIN, "integer"},
      {uint64_t{INT64_MAX}, INT64_MAX, "integer"},
      {1.5, 1.5, "real"},
      {-0.25, -0.25, "real"},
      {"", "", "text"},
      {"2024-03-05T10:00:00.000Z", "2024-03-05T10:00:00.000Z", "text"},
      {"\xC3\xA9t\xC3\xA9 \xF0\x9F\x93\x9A", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x93\x9A", "text"},
      {std::string("a\0b", 3), std::string("a\0b", 3), "text"},
      {"1; DROP TABLE t", "1; DROP TABLE t", "text"},
  };
  // The table is emptied before each case, so the select sees exactly one row and the expected
  // value is a one-element array.
  for (const auto& c : cases) {
    execute("DELETE FROM t");
    // The single value is wrapped in an explicit array so it binds as exactly one parameter, $1.
    execute("INSERT INTO t (a) VALUES ($1)", Json::array({c.in}));
    EXPECT_EQ(select("SELECT a, typeof(a) AS type FROM t"),
              Json::array({Json{{"a", c.out}, {"type", c.type}}}))
        << c.in.dump();
  }
}

// $n takes the nth value (counting from 1) wherever it appears. In the second insert the values
// {10, 20, "z"} give a = $3 = "z", b = $1 = 10 and c = $2 = 20.
TEST_F(db_sql_bridge, numbered_placeholders_repeat_and_appear_in_any_order) {
  // The braced list becomes a Json array of two values, so $1 = "x" fills both a and c.
  execute("INSERT INTO t (a, b, c) VALUES ($1, $2, $1)", {"x", 2});
  execute("INSERT INTO t (a, b, c) VALUES ($3, $1, $2)", {10, 20, "z"});
  EXPECT_EQ(select("SELECT a, b, c FROM t ORDER BY rowid"),
            Json::parse(R"([{"a": "x", "b": 2, "c": "x"}, {"a": "z", "b": 10, "c": 20}])"));
  // With values {1, 2}, $2 is 2, so $2 + $2 is 4.
  EXPECT_EQ(select("SELECT $2 AS second, $1 AS first, $2 + $2 AS twice", {1, 2}),
            Json::parse(R"([{"second": 2, "first": 1, "twice": 4}])"));
  // Only the first row has a or c equal to "x". The second row has a = "z" and c = 20, so one row
  // comes back.
  EXPECT_EQ(select("SELECT a FROM t WHERE a = $1 OR c = $1", Json::array({"x"})),
            Json::parse(R"([{"a": "x"}])"));
  // Positional ? and ?n keep working for callers that use them.
  EXPECT_EQ(select("SELECT ? AS p, ?1 AS q", Json::array({5})),
            Json::parse(R"([{"p": 5, "q": 5}])"));
}

// Inserting three rows leaves last_insert_id at the rowid of the last row, 3. The update touches
// the rows where a is 2 or 3 and inserts nothing, so last_insert_id stays 3.
TEST_F(db_sql_bridge, execute_reports_rows_affected_and_last_insert_id) {
  EXPECT_EQ(execute("INSERT INTO t (a) VALUES (1), (2), (3)"),
            Json::parse(R"({"rows_affected": 3, "last_insert_id": 3})"));
  EXPECT_EQ(execute("UPDATE t SET b = 'seen' WHERE a >= $1", Json::array({2})),
            Json::parse(R"({"rows_affected": 2, "last_insert_id": 3})"));
  // Statements that change no rows report 0, not the previous statement's count.
  EXPECT_EQ(execute("DELETE FROM t WHERE a > 100")["rows_affected"], 0);
  // DDL reports 0 rows affected.
  EXPECT_EQ(execute("CREATE TABLE u (x)")["rows_affected"], 0);
  // A SELECT run through execute also reports 0 rather than a row count.
  EXPECT_EQ(execute("SELECT * FROM t")["rows_affected"], 0);
  // Table u has its own rowids, so its first row reports last_insert_id 1, not 4.
  EXPECT_EQ(execute("INSERT INTO u VALUES ('only')"),
            Json::parse(R"({"rows_affected": 1, "last_insert_id": 1})"));
}

// The blob x'00ff' comes back as an array of byte values. The unaliased expression is keyed by its
// own text, "a + 1".
TEST_F(db_sql_bridge, select_keys_rows_by_column_name_or_alias_in_statement_order) {
  execute("INSERT INTO t (a, b, c) VALUES (1, 2.5, x'00ff')");
  EXPECT_EQ(select("SELECT c, a AS renamed, b, a + 1 FROM t"),
            Json::parse(R"([{"c": [0, 255], "renamed": 1, "b": 2.5, "a + 1": 2}])"));
  // A query that matches nothing returns an empty array, not null.
  EXPECT_EQ(select("SELECT * FROM t WHERE a = 99"), Json::array());
  // Bytes that are not UTF-8 still make a valid reply.
  EXPECT_EQ(select("SELECT CAST(x'41ff42' AS TEXT) AS s"), Json::parse(R"([{"s": "A\ufffdB"}])"));
}

// Each bad input is tried through both execute and select, and both must fail with the same text.
// Placeholder counts are checked in both directions. A statement with no placeholders refuses any
// values, and 1 << 63 is above INT64_MAX. In the multi-statement cases the rest of the query is
// parsed as well, so a second statement with a syntax error reports that syntax error rather than
// the multi-statement message.
TEST_F(db_sql_bridge, bad_input_is_an_error_text_and_leaves_the_database_usable) {
  const struct {
    std::string query;
    Json values;
    std::string error;
  } cases[] = {
      {"SELEC 1", Json::array(), "near \"SELEC\": syntax error"},
      {"SELECT * FROM nothing_here", Json::array(), "no such table: nothing_here"},
      {"INSERT INTO t (a, b) VALUES ($1, $2)", Json::array({1}),
       "the statement uses $2 but 1 values were given"},
      {"INSERT INTO t (a) VALUES ($1)", Json::array({1, 2}),
       "the statement takes 1 values but 2 were given"},
      {"INSERT INTO t (a) VALUES (1)", Json::array({1}),
       "the statement takes 0 values but 1 were given"},
      {"INSERT INTO t (a) VALUES ($1)", Json::array({Json::object()}),
       "value $1 is an object; only null, booleans, numbers and strings can be bound"},
      {"INSERT INTO t (a, b) VALUES ($1, $2)", Json::array({1, Json::array({1})}),
       "value $2 is an array; only null, booleans, numbers and strings can be bound"},
      {"INSERT INTO t (a) VALUES ($1)", Json::array({uint64_t{1} << 63}),
       "value $1 is too large for an integer"},
      {"INSERT INTO t (a) VALUES (:name)", Json::array({1}),
       "unsupported placeholder :name: use $1, $2, …"},
      {"INSERT INTO t (a) VALUES ($0)", Json::array({1}),
       "unsupported placeholder $0: use $1, $2, …"},
      {"INSERT INTO t (a) VALUES (1); DROP TABLE t", Json::array(),
       "the query holds more than one statement"},
      {"INSERT INTO t (a) VALUES (1); SELEC", Json::array(), "near \"SELEC\": syntax error"},
      {"  -- nothing\n", Json::array(), "the query holds no statement"},
      {"", Json::array(), "the query holds no statement"},
      {"INSERT INTO t (a) VALUES (1)", Json::object(), "values must be an array"},
  };
  for (const auto& c : cases) {
    auto executed = bridge.execute(url, c.query, c.values);
    ASSERT_FALSE(executed.ok()) << c.query;
    EXPECT_EQ(executed.error(), c.error) << c.query;
    auto selected = bridge.select(url, c.query, c.values);
    ASSERT_FALSE(selected.ok()) << c.query;
    EXPECT_EQ(selected.error(), c.error) << c.query;
  }
  // A count of zero shows that no failing case wrote a row. This includes the multi-statement
  // query, whose first INSERT would have been valid on its own.
  EXPECT_EQ(select("SELECT count(*) AS n FROM t"), Json::parse(R"([{"n": 0}])"));
  // A trailing semicolon and comment are not a second statement.
  EXPECT_EQ(execute("INSERT INTO t (a) VALUES (1); -- done")["rows_affected"], 1);
}

// The first row (1) is valid but the second breaks NOT NULL. The empty count shows the whole
// statement is undone, not just the failing row.
TEST_F(db_sql_bridge, constraint_failures_apply_nothing_of_the_statement) {
  execute("CREATE TABLE strict_t (x INTEGER NOT NULL)");
  auto failed = bridge.execute(url, "INSERT INTO strict_t VALUES (1), (NULL)", Json::array());
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error(), "NOT NULL constraint failed: strict_t.x");
  EXPECT_EQ(select("SELECT count(*) AS n FROM strict_t"), Json::parse(R"([{"n": 0}])"));
}

// A URL that was never loaded gives the same "database not loaded" text from execute, select and
// close. After close the URL behaves the same way, including a second close. Loading again returns
// the URL as the handle, and the row written before closing is still on disk.
TEST_F(db_sql_bridge, unknown_or_closed_handles_are_errors) {
  const std::string unknown = "sqlite:/nowhere.db";
  EXPECT_EQ(bridge.execute(unknown, "SELECT 1", Json::array()).error(),
            "database not loaded: sqlite:/nowhere.db");
  EXPECT_EQ(bridge.select(unknown, "SELECT 1", Json::array()).error(),
            "database not loaded: sqlite:/nowhere.db");
  EXPECT_EQ(bridge.close(unknown).error(), "database not loaded: sqlite:/nowhere.db");

  execute("INSERT INTO t (a) VALUES (1)");
  EXPECT_EQ(bridge.close(url).value(), true);
  EXPECT_EQ(bridge.select(url, "SELECT 1", Json::array()).error(), "database not loaded: " + url);
  EXPECT_FALSE(bridge.close(url).ok());
  // Loading again reopens the same file.
  ASSERT_EQ(bridge.load(url).value(), url);
  EXPECT_EQ(select("SELECT a FROM t"), Json::parse(R"([{"a": 1}])"));
}

TEST_F(db_sql_bridge, connection_uses_wal_normal_sync_and_a_busy_timeout) {
  EXPECT_EQ(select("PRAGMA journal_mode"), Json::parse(R"([{"journal_mode": "wal"}])"));
  EXPECT_EQ(select("PRAGMA synchronous"), Json::parse(R"([{"synchronous": 1}])"));  // NORMAL
  const Json timeout = select("PRAGMA busy_timeout");
  ASSERT_EQ(timeout.size(), 1u);
  EXPECT_GT(timeout[0]["timeout"].get<int>(), 0);
  // Loading an open URL again hands back the same connection.
  ASSERT_EQ(bridge.load(url).value(), url);
  EXPECT_EQ(select("SELECT count(*) AS n FROM t"), Json::parse(R"([{"n": 0}])"));
}

}  // namespace
}  // namespace lorvane::db
