// Fuzz target for the two places where the UI's input first meets the Host:
// the naming rules (no name may ever reach outside its folder) and argument
// decoding (a request either runs with well-typed arguments or is refused,
// never crashes).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/commands/command_table.h"
#include "host/store/naming.h"
#include "host/support/utf8.h"

namespace {

using lorvane::commands::Args;
using lorvane::commands::ArgType;
using lorvane::commands::CommandTable;
using lorvane::commands::Json;

void check(bool ok) {
  if (!ok) std::abort();
}

void check_name_rules(std::string_view input) {
  const std::string name = lorvane::store::sanitize_name(input);
  check(lorvane::is_valid_utf8(name));
  check(name.find_first_of("/\\.:\0", 0, 5) == std::string::npos);
  check(name.empty() || (name.front() != ' ' && name.back() != ' '));
  check(lorvane::store::sanitize_name(name) == name);  // idempotent

  const std::string file = lorvane::store::sanitize_display_filename(input);
  check(!file.empty() && lorvane::is_valid_utf8(file));
  check(file.find_first_of("/\\:*?\"<>|", 0, 9) == std::string::npos);
  check(file.back() != '.');

  if (lorvane::store::is_valid_scene_id(input)) {
    check(input.size() == 36 && input.find_first_of("/.\\") == std::string_view::npos);
  }
}

const CommandTable& probe_table() {
  static const CommandTable table = [] {
    CommandTable t;
    t.add("probe",
          {{"a", ArgType::text},
           {"b", ArgType::optional_text},
           {"c", ArgType::boolean},
           {"d", ArgType::optional_boolean},
           {"e", ArgType::optional_unsigned},
           {"f", ArgType::bytes},
           {"g", ArgType::record},
           {"h", ArgType::optional_array}},
          [](const Args& args) -> lorvane::Result<Json> {
            // Every accessor must succeed once decoding let the request through.
            (void)args.text("a");
            (void)args.optional_text("b");
            (void)args.boolean("c");
            (void)args.optional_boolean("d");
            (void)args.optional_unsigned("e");
            (void)args.bytes("f");
            (void)args.record("g");
            (void)args.array("h");
            return nullptr;
          });
    return t;
  }();
  return table;
}

void check_argument_decoding(std::string_view input) {
  const Json args = Json::parse(input, nullptr, /*allow_exceptions=*/false);
  if (args.is_discarded()) return;
  // Throws only if a handler saw an argument that decoding should have refused.
  (void)probe_table().dispatch("probe", args);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  check_name_rules(input);
  check_argument_decoding(input);
  return 0;
}
