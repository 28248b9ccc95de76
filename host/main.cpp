// Lorvane: start-up, then either the window or the stdio server.
#include <cstdio>
#include <cstring>
#include <iostream>

#include "host/commands/registry.h"
#include "host/commands/stdio_server.h"
#include "host/startup/startup_sequence.h"
#ifdef LORVANE_HAS_WINDOW
#include "host/window/window_app.h"
#endif

using namespace lorvane;

// Any argument equal to "--serve-stdio", wherever it appears after the program name, selects the
// stdio server. The loop does nothing with any other argument.
int main(int argc, char** argv) {
  bool serve_stdio = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--serve-stdio") == 0) serve_stdio = true;
  }

  commands::HostServices services;
  // Start-up runs on the services' SQL handle before the command table exists. On failure, its
  // error text is printed and the process exits with code 1.
  auto state = startup::run_startup(services.sql, startup::log_to_stderr);
  if (!state) {
    // Fatal: the process ends before any window opens.
    std::fprintf(stderr, "%s\n", state.error().c_str());
    return 1;
  }
  commands::CommandTable table = commands::build_command_table(services);

  if (serve_stdio) {
    // C++ streams are unsynced from C stdio before serving. The server reads std::cin and writes
    // std::cout, and the exit code is 0 once it returns.
    std::ios::sync_with_stdio(false);
    commands::serve_stdio(table, services, std::cin, std::cout);
    return 0;
  }
#ifdef LORVANE_HAS_WINDOW
  return window::run_window_app(argc, argv, table, services, *state);
#else
  std::fprintf(stderr, "this build has no window; use --serve-stdio\n");
  return 2;
#endif
}
