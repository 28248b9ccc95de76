#pragma once
// Opening addresses with the desktop's default handler. Only https:// web
// addresses and folders (as file:// addresses or absolute paths) are opened:
// anything else could hand a downloaded file or a script to a launcher.
#include <string>

#include "host/support/result.h"

namespace lorvane::window {

// The address to hand to the launcher, or why it is refused.
Result<std::string> address_to_open(const std::string& address);

// Checks the address and launches the default handler for it.
Status open_with_default_handler(const std::string& address);

}  // namespace lorvane::window
