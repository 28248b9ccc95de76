#pragma once
// `lorvane --serve-stdio`: one JSON request per line in, one reply per line
// out, in order. The seam for integration tests and scripted checks.
//
//   {"id": 1, "cmd": "load_scene", "args": {...}}  ->  {"id": 1, "ok": value}
//                                                       {"id": 1, "err": "text"}
// Tests that need a write destination grant it explicitly, standing in for
// the dialog the writer would use:
//   {"id": 2, "grant_file": "/path"} or {"id": 2, "grant_folder": "/path"}
#include <iosfwd>
#include <string>

#include "host/commands/command_table.h"
#include "host/commands/host_services.h"

namespace lorvane::commands {

// Answers one request line; never throws.
std::string handle_stdio_line(const CommandTable& table, HostServices& services,
                              const std::string& line);
// Serves until end of input.
void serve_stdio(const CommandTable& table, HostServices& services, std::istream& in,
                 std::ostream& out);

}  // namespace lorvane::commands
