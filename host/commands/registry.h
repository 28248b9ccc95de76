/*
 * Declares the table builder and one registration function for each command family. Families that
 * need host state take the services by reference, and the others take only the table.
 */
#pragma once
// Each command family registers itself; build_command_table assembles them all.
#include "host/commands/command_table.h"
#include "host/commands/host_services.h"

namespace lorvane::commands {

// The storage and SQL families keep references into services inside their handlers, so services
// must outlive the returned table.
CommandTable build_command_table(HostServices& services);

void register_storage_commands(CommandTable& table, HostServices& services);
void register_scene_commands(CommandTable& table);
void register_doc_commands(CommandTable& table);
void register_compendium_commands(CommandTable& table);
void register_outline_commands(CommandTable& table);
void register_project_commands(CommandTable& table, HostServices& services);
void register_snapshot_commands(CommandTable& table);
void register_sql_commands(CommandTable& table, HostServices& services);

}  // namespace lorvane::commands
