/*
 * Answers requests that arrive one JSON object per line. Grant requests are recorded in the write
 * grants, and every other request is dispatched through the command table. Each reply is a single
 * line carrying the request's id and either an ok value or an err text. serve_stdio handles lines
 * in order and flushes after every reply.
 */
#include "host/commands/stdio_server.h"

#include <exception>
#include <istream>
#include <ostream>

namespace lorvane::commands {
namespace {

std::string reply(const Json& id, const char* key, Json value) {
  Json out = Json::object();
  out["id"] = id;
  out[key] = std::move(value);
  // Dumps compactly (indent -1) and replaces invalid UTF-8 instead of throwing, so a value holding
  // bad bytes still produces a reply.
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string handle_stdio_line(const CommandTable& table, HostServices& services,
                              const std::string& line) {
  // Parsing without exceptions yields a discarded value on bad JSON. The reply then carries a null
  // id, because no id could be read.
  const Json request = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (request.is_discarded() || !request.is_object())
    return reply(nullptr, "err", "malformed request: not a JSON object");
  // A missing id becomes null and is echoed back as null.
  const Json id = request.value("id", Json());
  try {
    // Grant keys are checked before cmd, so a line that holds both a grant and a cmd records the
    // grant and never runs the command.
    if (const auto it = request.find("grant_file"); it != request.end() && it->is_string()) {
      services.grants.grant_file(it->get<std::string>());
      return reply(id, "ok", nullptr);
    }
    if (const auto it = request.find("grant_folder"); it != request.end() && it->is_string()) {
      services.grants.grant_folder(it->get<std::string>());
      return reply(id, "ok", nullptr);
    }
    const auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string())
      return reply(id, "err", "malformed request: `cmd` must be a string");
    const auto args = request.find("args");
    // A request without args is dispatched with a null JSON value.
    auto result = table.dispatch(cmd->get<std::string>(), args == request.end() ? Json() : *args);
    if (!result) return reply(id, "err", result.error());
    return reply(id, "ok", std::move(result).value());
  } catch (const std::exception& e) {
    // A programming error in one command must not take the server down.
    return reply(id, "err", std::string("internal error: ") + e.what());
  }
}

void serve_stdio(const CommandTable& table, HostServices& services, std::istream& in,
                 std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    out << handle_stdio_line(table, services, line) << '\n';
    // Flushing after each reply lets a reader that waits for every answer see it before it sends
    // the next line.
    out.flush();
  }
}

}  // namespace lorvane::commands
