#pragma once
// Everything that runs before the window system starts, in order.
#include <filesystem>
#include <string>

#include "db/sql_bridge.h"
#include "host/startup/log.h"
#include "host/support/result.h"

namespace lorvane::startup {

struct StartupState {
  std::string profile;
  std::filesystem::path root;
  std::string db_url;
};

// Fails only with the fatal "can't create Lorvane directories" error.
Result<StartupState> run_startup(db::SqlBridge& sql, const LogSink& log);

}  // namespace lorvane::startup
