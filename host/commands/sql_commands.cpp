#include "host/commands/registry.h"

namespace lorvane::commands {

void register_sql_commands(CommandTable&, HostServices&) {}

}  // namespace lorvane::commands
