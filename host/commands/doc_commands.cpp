#include "host/commands/registry.h"

namespace lorvane::commands {

void register_doc_commands(CommandTable&) {}

}  // namespace lorvane::commands
