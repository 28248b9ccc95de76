#include "host/commands/registry.h"

namespace lorvane::commands {

void register_snapshot_commands(CommandTable&) {}

}  // namespace lorvane::commands
