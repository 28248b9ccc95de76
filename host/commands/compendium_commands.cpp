#include "host/commands/registry.h"

namespace lorvane::commands {

void register_compendium_commands(CommandTable&) {}

}  // namespace lorvane::commands
