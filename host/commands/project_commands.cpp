#include "host/commands/registry.h"

namespace lorvane::commands {

void register_project_commands(CommandTable&, HostServices&) {}

}  // namespace lorvane::commands
