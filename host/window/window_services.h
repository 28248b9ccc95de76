#pragma once
// The window system's own commands, reached through the same request path as
// the Host's: dialogs, the opener, the version, the window, Host events.
// They exist only with a window; the stdio server does not know them.
#include "host/commands/command_table.h"
#include "host/commands/host_services.h"
#include "host/window/main_window.h"

namespace lorvane::window {

// Also points services.open_uri at the desktop's default handler.
void register_window_commands(commands::CommandTable& table, commands::HostServices& services,
                              MainWindow& window);

}  // namespace lorvane::window
