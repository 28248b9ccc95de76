#include "host/commands/registry.h"

namespace lorvane::commands {

void register_outline_commands(CommandTable&) {}

}  // namespace lorvane::commands
