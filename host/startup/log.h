#pragma once
// Start-up is the only time the Host logs: one line each to standard error,
// each beginning "[lorvane] ". Tests pass their own sink.
#include <functional>
#include <string>

namespace lorvane::startup {

using LogSink = std::function<void(const std::string& message)>;

// Writes "[lorvane] " + message + a line break to standard error.
void log_to_stderr(const std::string& message);

}  // namespace lorvane::startup
