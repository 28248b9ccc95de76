/*
 * Builds the command table by letting each command family add its commands in turn. Only the
 * storage, project and SQL families receive the shared host services.
 */
#include "host/commands/registry.h"

namespace lorvane::commands {

CommandTable build_command_table(HostServices& services) {
  CommandTable table;
  register_storage_commands(table, services);
  register_scene_commands(table);
  register_doc_commands(table);
  register_compendium_commands(table);
  register_outline_commands(table);
  register_project_commands(table, services);
  register_snapshot_commands(table);
  register_sql_commands(table, services);
  return table;
}

}  // namespace lorvane::commands
