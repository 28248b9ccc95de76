#include "host/window/window_app.h"

#include <cstdio>

namespace lorvane::window {

int run_window_app(int, char**, commands::CommandTable&, commands::HostServices&,
                   const startup::StartupState&) {
  std::fprintf(stderr, "the window is not built yet; use --serve-stdio\n");
  return 2;
}

}  // namespace lorvane::window
