// The SQL bridge as the UI layer reaches it: start-up registers the
// migrations, `db_url` names the database, and the sql_* commands use it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "host/commands/registry.h"
#include "host/startup/startup_sequence.h"
#include "host/support/files.h"
#include "host/tests/test_support.h"

namespace lorvane::commands {
namespace {

using testing::TempHome;
namespace fs = std::filesystem;

// Host runs start-up against the services' SQL bridge with a logger that collects lines, keeps the
// db_url the start-up state reports, and then builds the command table from the same services. The
// command table is built only after start-up has run.
struct Host {
  HostServices services;
  std::vector<std::string> log;
  std::string db_url;
  CommandTable table;

  Host() {
    auto state = startup::run_startup(services.sql,
                                      [this](const std::string& line) { log.push_back(line); });
    EXPECT_TRUE(state.ok());
    // If start-up fails, db_url stays empty; the failure has already been recorded by the EXPECT
    // above.
    if (state) db_url = state->db_url;
    table = build_command_table(services);
  }
  // Dispatches a command by name; args default to an empty object.
  Result<Json> call(std::string_view cmd, const Json& args = Json::object()) {
    return table.dispatch(cmd, args);
  }
};

// Under TempHome the database is placed at data_home/Lorvane/lorvane.db. db_url and the db_url
// command both report it as "sqlite:" plus that path, and start-up logs the path as a quoted "db:"
// line. sql_load returns a handle that the other sql_* commands take as "db", and the migrations
// table reaches version 12.
TEST(db_sql_commands, startup_registers_the_migrations_under_the_db_url) {
  TempHome home;
  Host host;
  const fs::path file = home.data_home() / "Lorvane" / "lorvane.db";
  EXPECT_EQ(host.db_url, "sqlite:" + file.string());
  EXPECT_EQ(host.call("db_url").value(), host.db_url);
  EXPECT_NE(std::find(host.log.begin(), host.log.end(), "db: \"" + file.string() + "\""),
            host.log.end());

  auto handle = host.call("sql_load", {{"url", host.db_url}});
  ASSERT_TRUE(handle.ok()) << handle.error();
  // The database file is checked for after sql_load has run.
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(
      host.call("sql_select",
                {{"db", *handle}, {"query", "SELECT max(version) AS v FROM _lorvane_migrations"}})
          .value(),
      Json::parse(R"([{"v": 12}])"));
  EXPECT_EQ(host.call("sql_close", {{"db", *handle}}).value(), true);
}

// The values key may be absent (the execute here) or null (the select) and is then treated as no
// values. The first session gets id 1.
TEST(db_sql_commands, arguments_are_checked_and_values_default_to_none) {
  TempHome home;
  Host host;
  const Json db = host.call("sql_load", {{"url", host.db_url}}).value();
  EXPECT_EQ(host.call("sql_execute",
                      {{"db", db}, {"query", "INSERT INTO sessions (started_at) VALUES ('t')"}})
                .value(),
            Json::parse(R"({"rows_affected": 1, "last_insert_id": 1})"));
  EXPECT_EQ(host.call("sql_select",
                      {{"db", db}, {"query", "SELECT id FROM sessions"}, {"values", nullptr}})
                .value(),
            Json::parse(R"([{"id": 1}])"));

  // Argument errors name both the key and the command. An unknown handle passes argument checking
  // and fails in the bridge with its "database not loaded" text.
  const struct {
    const char* cmd;
    Json args;
    std::string error;
  } cases[] = {
      {"sql_load", Json::object(),
       "invalid args `url` for command `sql_load`: missing required key"},
      {"sql_execute",
       {{"db", db}, {"query", "SELECT 1"}, {"values", {{"a", 1}}}},
       "invalid args `values` for command `sql_execute`: expected an array or null"},
      {"sql_select",
       {{"db", db}, {"query", 7}},
       "invalid args `query` for command `sql_select`: expected a string"},
      {"sql_select", {{"db", "nope"}, {"query", "SELECT 1"}}, "database not loaded: nope"},
      {"sql_close", {{"db", "nope"}}, "database not loaded: nope"},
  };
  // Each case must fail and return exactly its expected text.
  for (const auto& c : cases) {
    auto result = host.call(c.cmd, c.args);
    ASSERT_FALSE(result.ok()) << c.cmd << " " << c.args.dump();
    EXPECT_EQ(result.error(), c.error);
  }
}

// A non-empty LORVANE_BINARY wins. Otherwise /proc/self/exe resolves the running test executable,
// and the binary is taken as "lorvane" two directories above the folder that holds it; this path
// relies on Linux's /proc.
fs::path lorvane_binary() {
  if (const char* env = std::getenv("LORVANE_BINARY"); env != nullptr && env[0] != '\0') return env;
  return fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "lorvane";
}

// Runs `lorvane --serve-stdio` on the request lines; returns the reply lines.
std::vector<Json> serve(const TempHome& home, const std::vector<Json>& requests) {
  // Requests are written one JSON document per line. Replies and stderr each go to their own file
  // in the temporary home.
  const fs::path in = home.home() / "requests.jsonl", out = home.home() / "replies.jsonl";
  std::string text;
  for (const Json& r : requests) text += r.dump() + "\n";
  testing::write_all(in, text);
  // Paths are wrapped in single quotes so spaces in the temporary home do not split the shell
  // command. stdin, stdout and stderr are redirected to the three files.
  const std::string command = "'" + lorvane_binary().string() + "' --serve-stdio < '" +
                              in.string() + "' > '" + out.string() + "' 2> '" +
                              (home.home() / "stderr.txt").string() + "'";
  // A nonzero status fails the check and prints the captured stderr to explain why.
  EXPECT_EQ(std::system(command.c_str()), 0) << testing::read_all(home.home() / "stderr.txt");
  std::vector<Json> replies;
  std::istringstream lines(testing::read_all(out));
  // Each reply line is parsed into one Json, in the order the binary wrote them.
  for (std::string line; std::getline(lines, line);) replies.push_back(Json::parse(line));
  return replies;
}

// The URL is built the same way start-up builds it, and later requests pass the URL itself as the
// "db" handle. Request 3 stores surfaced_on as substr of $2, giving "2024-03-05". Request 4 reuses
// $1 = 1 for session_id and task_id and sets words_at_end to 1200 + 250. The select then computes
// words = 250. status is never inserted, so "open" comes from the database itself.
TEST(db_sql_commands, serve_stdio_loads_inserts_and_selects) {
  TempHome home;
  const std::string url = "sqlite:" + (home.data_home() / "Lorvane" / "lorvane.db").string();
  const auto replies = serve(
      home,
      {
          {{"id", 1}, {"cmd", "db_url"}},
          {{"id", 2}, {"cmd", "sql_load"}, {"args", {{"url", url}}}},
          {{"id", 3},
           {"cmd", "sql_execute"},
           {"args",
            {{"db", url},
             {"query",
              "INSERT INTO tasks (text, created_at, surfaced_on, project) VALUES ($1, $2, "
              "substr($2, 1, 10), $3)"},
             {"values", {"Draft the ferry scene", "2024-03-05T10:00:00.000Z", "Novel"}}}}},
          {{"id", 4},
           {"cmd", "sql_execute"},
           {"args",
            {{"db", url},
             {"query",
              "INSERT INTO pomodoros (session_id, task_id, started_at, kind, mode, words_at_start, "
              "words_at_end) VALUES ($1, $1, $2, 'work', $3, $4, $4 + 250)"},
             {"values", {1, "2024-03-05T10:05:00.000Z", "flow", 1200}}}}},
          {{"id", 5},
           {"cmd", "sql_select"},
           {"args",
            {{"db", url},
             {"query",
              "SELECT t.text, t.surfaced_on, t.status, p.words_at_end - p.words_at_start AS words, "
              "p.mode "
              "FROM tasks t JOIN pomodoros p ON p.task_id = t.id WHERE t.project = $1 AND p.kind = "
              "$2"},
             {"values", {"Novel", "work"}}}}},
          {{"id", 6},
           {"cmd", "sql_execute"},
           {"args", {{"db", url}, {"query", "INSERT INTO nope VALUES (1)"}}}},
      });
  // There is one reply per request, in request order, each echoing its id. A success is under "ok"
  // and a failure under "err", as in the last reply.
  ASSERT_EQ(replies.size(), 6u);
  EXPECT_EQ(replies[0], Json({{"id", 1}, {"ok", url}}));
  EXPECT_EQ(replies[1], Json({{"id", 2}, {"ok", url}}));
  EXPECT_EQ(replies[2],
            Json::parse(R"({"id": 3, "ok": {"rows_affected": 1, "last_insert_id": 1}})"));
  EXPECT_EQ(replies[3],
            Json::parse(R"({"id": 4, "ok": {"rows_affected": 1, "last_insert_id": 1}})"));
  EXPECT_EQ(replies[4], Json::parse(R"({"id": 5, "ok": [{"text": "Draft the ferry scene",
      "surfaced_on": "2024-03-05", "status": "open", "words": 250, "mode": "flow"}]})"));
  EXPECT_EQ(replies[5], Json::parse(R"({"id": 6, "err": "no such table: nope"})"));
  // In serve mode the start-up log goes to stderr with a "[lorvane] " prefix.
  EXPECT_NE(testing::read_all(home.home() / "stderr.txt").find("[lorvane] db: \""),
            std::string::npos);
}

}  // namespace
}  // namespace lorvane::commands
