// One insert and one 50-row select through the dispatcher, as the UI layer
// issues them: the per-call cost of the SQL bridge on a migrated database.
#include <benchmark/benchmark.h>

#include "host/bench/bench_support.h"
#include "host/commands/registry.h"
#include "host/startup/startup_sequence.h"

namespace lorvane {
namespace {

using commands::Json;

struct Fixture {
  commands::HostServices services;
  commands::CommandTable table;
  Json db;

  Fixture() {
    bench::use_temp_home();
    auto state = startup::run_startup(services.sql, [](const std::string&) {});
    if (!state) throw std::runtime_error(state.error());
    table = commands::build_command_table(services);
    db = call("sql_load", {{"url", state->db_url}});
    // The select reads these; the insert benchmark adds to another project,
    // so the rows it piles up stay out of the select's index range.
    for (int i = 0; i < 50; ++i) insert("Novel");
  }

  Json call(std::string_view cmd, const Json& args) {
    auto result = table.dispatch(cmd, args);
    if (!result) throw std::runtime_error(result.error());
    return std::move(result).value();
  }

  Json insert(const std::string& project) {
    return call("sql_execute",
                {{"db", db},
                 {"query",
                  "INSERT INTO pomodoros (session_id, task_id, started_at, kind, completed, "
                  "words_at_start, "
                  "project, activity, mode) VALUES ($1, $2, $3, 'work', 1, $4, $5, $6, $7)"},
                 {"values",
                  {1, nullptr, "2024-03-05T10:00:00.000Z", 1200, project, "scene", "pom_break"}}});
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_sql_execute_insert(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(f.insert("Drafts"));
}
BENCHMARK(BM_sql_execute_insert)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_sql_select_50_rows(benchmark::State& state) {
  Fixture& f = fixture();
  const Json args = {
      {"db", f.db},
      {"query",
       "SELECT id, started_at, ended_at, completed, activity, scene_id, doc_type, doc_name, "
       "cluster_name, words_at_start FROM pomodoros WHERE project = $1 AND kind = 'work' "
       "ORDER BY started_at DESC, id DESC LIMIT $2"},
      {"values", {"Novel", 50}}};
  for (auto _ : state) {
    Json rows = f.call("sql_select", args);
    if (rows.size() != 50) state.SkipWithError("expected 50 rows");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_sql_select_50_rows)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lorvane
