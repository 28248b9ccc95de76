/*
 * Writes one tagged line to standard error and flushes it, so it shows at once.
 */
#include "host/startup/log.h"

#include <cstdio>

namespace lorvane::startup {

void log_to_stderr(const std::string& message) {
  const std::string line = "[lorvane] " + message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace lorvane::startup
