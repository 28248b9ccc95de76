#include "host/commands/registry.h"

namespace lorvane::commands {

void register_scene_commands(CommandTable&) {}

}  // namespace lorvane::commands
