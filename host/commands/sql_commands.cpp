// The SQL bridge as commands: the UI layer's only way into the activity database.
#include "host/commands/registry.h"

namespace lorvane::commands {

// Each command forwards its arguments to the shared SQL bridge. The lambdas hold a reference to
// it, so the services must outlive the table.
void register_sql_commands(CommandTable& table, HostServices& services) {
  db::SqlBridge& sql = services.sql;

  // Replies with whatever handle value the bridge returns for the given url.
  table.add("sql_load", {{"url", ArgType::text}}, [&sql](const Args& args) -> Result<Json> {
    auto handle = sql.load(args.text("url"));
    if (!handle) return std::move(handle).take_error();
    return *handle;
  });

  table.add("sql_execute",
            {{"db", ArgType::text}, {"query", ArgType::text}, {"values", ArgType::optional_array}},
            [&sql](const Args& args) -> Result<Json> {
              // The bridge's result is returned directly as the reply, whether it is a success or
              // an error.
              return sql.execute(args.text("db"), args.text("query"), args.array("values"));
            });

  table.add("sql_select",
            {{"db", ArgType::text}, {"query", ArgType::text}, {"values", ArgType::optional_array}},
            [&sql](const Args& args) -> Result<Json> {
              return sql.select(args.text("db"), args.text("query"), args.array("values"));
            });

  table.add("sql_close", {{"db", ArgType::text}}, [&sql](const Args& args) -> Result<Json> {
    auto closed = sql.close(args.text("db"));
    if (!closed) return std::move(closed).take_error();
    // A successful close replies true rather than null.
    return true;
  });
}

}  // namespace lorvane::commands
