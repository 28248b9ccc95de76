#pragma once
// The transport-independent command table: (name, JSON arguments) -> JSON value
// or error text. The web view, the stdio server and the unit tests all call it.
// Every command declares its arguments; they are decoded and type-checked
// before the handler runs, so a handler only ever sees well-typed values.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/support/result.h"

namespace lorvane::commands {

using Json = nlohmann::ordered_json;

enum class ArgType {
  text,               // string
  optional_text,      // string, null, or left out
  boolean,            // true or false
  optional_boolean,   // true, false, null, or left out
  optional_unsigned,  // non-negative integer, null, or left out
  bytes,              // array of integers 0 to 255
  record,             // object; its fields are the handler's to read
  optional_array,     // array, null, or left out (reads as empty)
};

struct ArgSpec {
  std::string key;
  ArgType type;
};

class Args {
 public:
  explicit Args(const Json& raw) : raw_(raw) {}
  const std::string& text(std::string_view key) const;
  std::optional<std::string> optional_text(std::string_view key) const;
  bool boolean(std::string_view key) const;
  std::optional<bool> optional_boolean(std::string_view key) const;
  std::optional<uint64_t> optional_unsigned(std::string_view key) const;
  std::string bytes(std::string_view key) const;
  const Json& record(std::string_view key) const;
  // The array, or an empty one when the key is null or left out.
  const Json& array(std::string_view key) const;

 private:
  const Json* find(std::string_view key) const;
  const Json& raw_;
};

using Handler = std::function<Result<Json>(const Args&)>;

// A command that returns nothing: null on success, else the error text.
inline Result<Json> null_or_error(Status status) {
  if (!status) return std::move(status).take_error();
  return nullptr;
}

// The error text of an argument that is missing or of the wrong type.
Error argument_error(std::string_view command, std::string_view key, std::string_view why);

class CommandTable {
 public:
  // Registers a command; a name registered twice is a programming error.
  void add(std::string name, std::vector<ArgSpec> args, Handler handler);
  Result<Json> dispatch(std::string_view name, const Json& args) const;
  bool contains(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  struct Command {
    std::vector<ArgSpec> args;
    Handler handler;
  };
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace lorvane::commands
