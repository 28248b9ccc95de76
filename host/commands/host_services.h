#pragma once
// What commands may reach beyond the files: the writer's granted write
// destinations, the system opener and the SQL bridge. The window layer or the
// stdio server owns one instance for the run.
#include <functional>
#include <string>

#include "db/sql_bridge.h"
#include "host/commands/write_grants.h"
#include "host/support/result.h"

namespace lorvane::commands {

struct HostServices {
  WriteGrants grants;
  // Opens a file:// or https:// address with the desktop's default handler.
  std::function<Status(const std::string& uri)> open_uri = [](const std::string&) -> Status {
    return error("no window system to open addresses with");
  };
  db::SqlBridge sql;
};

}  // namespace lorvane::commands
