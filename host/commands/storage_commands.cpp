// Storage folder, profile, database location and the telemetry stub.
#include "host/commands/registry.h"
#include "host/startup/database_file.h"
#include "host/startup/folders.h"
#include "host/startup/profile.h"
#include "host/startup/storage_root.h"
#include "host/support/files.h"

namespace lorvane::commands {
namespace {

// This reply uses snake_case keys, unlike the camelCase argument names the commands accept.
Json storage_info_json(const startup::StorageInfo& info) {
  Json out = Json::object();
  out["path"] = info.path;
  out["projects_path"] = info.projects_path;
  out["is_custom"] = info.is_custom;
  return out;
}

// Commands never log; a legacy take-over during a command stays silent.
void silent(const std::string&) {}

// file:// address of a local folder, with everything outside the unreserved set escaped.
std::string file_uri(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out = "file://";
  // Bytes are tested, not characters, so a multibyte UTF-8 character is escaped one byte at a
  // time.
  for (const unsigned char c : path) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      // Each escaped byte becomes % followed by two uppercase hex digits for its high and low
      // nibble. For example, a space (0x20) gives %20.
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

void register_storage_commands(CommandTable& table, HostServices& services) {
  table.add("get_storage_path", {}, [](const Args&) -> Result<Json> {
    return storage_info_json(startup::build_storage_info());
  });

  table.add("set_storage_path", {{"newPath", ArgType::optional_text}},
            [](const Args& args) -> Result<Json> {
              // A missing newPath reaches set_storage_path as an empty optional.
              auto info = startup::set_storage_path(args.optional_text("newPath"));
              if (!info) return std::move(info).take_error();
              return storage_info_json(*info);
            });

  table.add("lorvane_dir", {}, [](const Args&) -> Result<Json> {
    auto root = startup::ensure_dirs();
    if (!root) return std::move(root).take_error();
    return path_text(*root);
  });

  table.add("db_url", {}, [](const Args&) -> Result<Json> {
    // Only the error of ensure_dirs is used. The database location itself comes from db_file,
    // called with the silent logger.
    if (auto root = startup::ensure_dirs(); !root) return std::move(root).take_error();
    return startup::db_url_for(startup::db_file(silent));
  });

  table.add("get_profile", {},
            [](const Args&) -> Result<Json> { return startup::current_profile(); });

  // Always refuses, whatever line is given.
  table.add("append_telemetry", {{"line", ArgType::text}}, [](const Args&) -> Result<Json> {
    return error("telemetry disabled in release builds");
  });

  table.add("open_storage_folder", {}, [&services](const Args&) -> Result<Json> {
    const auto root = startup::lorvane_root();
    if (auto made = create_dirs(root); !made) return std::move(made).take_error();
    std::error_code ec;
    // If the path cannot be made absolute, the root as given is used instead.
    const auto absolute = std::filesystem::absolute(root, ec);
    return null_or_error(services.open_uri(file_uri(path_text(ec ? root : absolute))));
  });
}

}  // namespace lorvane::commands
