/*
 * Turns a command name and its JSON arguments into the handler's result. dispatch finds the
 * command, reads null arguments as an empty object, checks each declared key with type_problem,
 * and only then calls the handler through an Args view. The Args accessors count on that check
 * having passed: a key that is absent or of another shape throws logic_error instead of returning
 * an error text. add refuses a duplicate name, and names lists the commands in the map's sorted
 * order.
 */
#include "host/commands/command_table.h"

#include <stdexcept>

namespace lorvane::commands {
namespace {

// Checks one argument against its declared type; returns what is wrong, or "".
std::string type_problem(const Json* value, ArgType type) {
  // absent covers both a missing key and an explicit null. The required types test only for
  // nullptr, so a null text argument reports "expected a string" rather than a missing key.
  const bool absent = value == nullptr || value->is_null();
  switch (type) {
    case ArgType::text:
      if (value == nullptr) return "missing required key";
      return value->is_string() ? "" : "expected a string";
    case ArgType::optional_text:
      return absent || value->is_string() ? "" : "expected a string or null";
    case ArgType::boolean:
      if (value == nullptr) return "missing required key";
      return value->is_boolean() ? "" : "expected a boolean";
    case ArgType::optional_boolean:
      return absent || value->is_boolean() ? "" : "expected a boolean or null";
    case ArgType::optional_unsigned:
      // Only non-negative integers pass, so -1 and 2.5 are both refused.
      return absent || value->is_number_unsigned() ? "" : "expected a non-negative integer or null";
    case ArgType::record:
      if (value == nullptr) return "missing required key";
      return value->is_object() ? "" : "expected an object";
    case ArgType::optional_array:
      return absent || value->is_array() ? "" : "expected an array or null";
    case ArgType::bytes:
      if (value == nullptr) return "missing required key";
      if (!value->is_array()) return "expected an array of bytes";
      for (const Json& b : *value) {
        // Every element must be an unsigned integer no larger than 255: [0, 255] passes, while
        // [256] or [-1] fails.
        if (!b.is_number_unsigned() || b.get<uint64_t>() > 255) return "expected an array of bytes";
      }
      return "";
  }
  // Reached only when type holds a value outside the listed enumerators.
  return "unknown argument type";
}

[[noreturn]] void undeclared(std::string_view key) {
  throw std::logic_error("argument not declared or of another type: " + std::string(key));
}

}  // namespace

Error argument_error(std::string_view command, std::string_view key, std::string_view why) {
  return error("invalid args `" + std::string(key) + "` for command `" + std::string(command) +
               "`: " + std::string(why));
}

// A raw value that is not an object has no keys, so every accessor treats the key as absent.
const Json* Args::find(std::string_view key) const {
  if (!raw_.is_object()) return nullptr;
  const auto it = raw_.find(key);
  return it == raw_.end() ? nullptr : &*it;
}

const std::string& Args::text(std::string_view key) const {
  const Json* v = find(key);
  if (v == nullptr || !v->is_string()) undeclared(key);
  return v->get_ref<const std::string&>();
}

std::optional<std::string> Args::optional_text(std::string_view key) const {
  const Json* v = find(key);
  if (v == nullptr || v->is_null()) return std::nullopt;
  if (!v->is_string()) undeclared(key);
  return v->get<std::string>();
}

bool Args::boolean(std::string_view key) const {
  const Json* v = find(key);
  if (v == nullptr || !v->is_boolean()) undeclared(key);
  return v->get<bool>();
}

std::optional<bool> Args::optional_boolean(std::string_view key) const {
  const Json* v = find(key);
  if (v == nullptr || v->is_null()) return std::nullopt;
  if (!v->is_boolean()) undeclared(key);
  return v->get<bool>();
}

std::optional<uint64_t> Args::optional_unsigned(std::string_view key) const {
  const Json* v = find(key);
  if (v == nullptr || v->is_null()) return std::nullopt;
  if (!v->is_number_unsigned()) undeclared(key);
  return v->get<uint64_t>();
}

std::string Args::bytes(std::string_view key) const {
  const Json* v = find(key);
  if (v == nullptr || !v->is_array()) undeclared(key);
  std::string out;
  out.reserve(v->size());
  // Dispatch has already range-checked each element to 0 to 255, so the cast keeps every byte
  // value.
  for (const Json& b : *v) out.push_back(static_cast<char>(b.get<uint64_t>()));
  return out;
}

const Json& Args::record(std::string_view key) const {
  const Json* v = find(key);
  if (v == nullptr || !v->is_object()) undeclared(key);
  return *v;
}

const Json& Args::array(std::string_view key) const {
  // Static, so the reference it returns stays valid after the call.
  static const Json kEmpty = Json::array();
  const Json* v = find(key);
  if (v == nullptr || v->is_null()) return kEmpty;
  if (!v->is_array()) undeclared(key);
  return *v;
}

void CommandTable::add(std::string name, std::vector<ArgSpec> args, Handler handler) {
  const auto [it, inserted] =
      commands_.emplace(std::move(name), Command{std::move(args), std::move(handler)});
  // emplace leaves the first registration in place; the exception reports the name that clashed.
  if (!inserted) throw std::logic_error("command registered twice: " + it->first);
}

Result<Json> CommandTable::dispatch(std::string_view name, const Json& args) const {
  const auto it = commands_.find(name);
  if (it == commands_.end()) return error("command " + std::string(name) + " not found");
  // Missing arguments read as an empty object; anything else must be one.
  static const Json kEmpty = Json::object();
  // The static empty object lets raw stay a reference without pointing at a temporary.
  const Json& raw = args.is_null() ? kEmpty : args;
  if (!raw.is_object())
    return error("invalid args for command `" + it->first + "`: expected an object");
  // Specs are checked in declared order, and the first failure decides the error. Keys that no
  // spec declares are neither checked nor refused.
  for (const ArgSpec& spec : it->second.args) {
    const auto found = raw.find(spec.key);
    const std::string problem = type_problem(found == raw.end() ? nullptr : &*found, spec.type);
    if (!problem.empty()) return argument_error(it->first, spec.key, problem);
  }
  // Args holds a reference to raw, so the handler may use it only during this call.
  return it->second.handler(Args(raw));
}

bool CommandTable::contains(std::string_view name) const {
  return commands_.find(name) != commands_.end();
}

// The map is ordered by name, so the list comes out sorted.
std::vector<std::string> CommandTable::names() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : commands_) out.push_back(name);
  return out;
}

}  // namespace lorvane::commands
