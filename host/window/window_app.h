#pragma once
// The window system: one GTK window with the web view running the UI.
#include "host/commands/command_table.h"
#include "host/commands/host_services.h"
#include "host/startup/startup_sequence.h"

namespace lorvane::window {

// Runs the window until it is destroyed; returns the process exit code.
int run_window_app(int argc, char** argv, commands::CommandTable& table,
                   commands::HostServices& services, const startup::StartupState& state);

}  // namespace lorvane::window
