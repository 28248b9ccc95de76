#pragma once
// The per-user configuration file: config.json in the folder "Lorvane" of the
// application-support folder, shared by all profiles.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/support/result.h"

namespace lorvane::startup {

struct AppConfig {
  std::optional<std::string> root_path;
};

// The desktop's per-user data folder: XDG_DATA_HOME, else HOME/.local/share
// (the rule of g_get_user_data_dir, read afresh because GLib caches it for the
// process and every command must resolve locations again). Nothing when
// neither variable is set.
std::optional<std::filesystem::path> app_support_dir();
std::optional<std::filesystem::path> config_file_path();
// Never fails: every problem reads as a record without a storage folder.
AppConfig read_app_config();
// Pretty-printed, two-space indent, no trailing line break.
std::string serialize_app_config(const AppConfig& config);
Status write_app_config(const AppConfig& config);
// Trimmed; a trailing "projects" component is replaced by its parent.
std::optional<std::string> normalize_root_path(std::string_view text);

}  // namespace lorvane::startup
