/*
 * Resolves the storage root from the config file and the profile, and changes it by rewriting the
 * config. Nothing is cached: each call reads the config and the environment again, so the
 * build_storage_info inside set_storage_path already sees the new folder.
 */
#include "host/startup/storage_root.h"

#include "host/startup/app_config.h"
#include "host/startup/profile.h"
#include "host/support/files.h"

namespace lorvane::startup {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> configured_folder() {
  const AppConfig config = read_app_config();
  if (!config.root_path) return std::nullopt;
  return normalize_root_path(*config.root_path);
}

}  // namespace

fs::path lorvane_root() {
  const auto configured = configured_folder();
  // Example: a configured "/data" with the profile "work" gives "/data/_work"; with no config and
  // the default profile the result is HOME/Lorvane.
  fs::path base = configured ? fs::path(*configured) : fs::path(home_folder()) / "Lorvane";
  const std::string profile = current_profile();
  if (!is_default_profile(profile)) base /= profile_folder(profile);
  return base;
}

StorageInfo build_storage_info() {
  const fs::path root = lorvane_root();
  return StorageInfo{path_text(root), path_text(root / "projects"),
                     configured_folder().has_value()};
}

Result<StorageInfo> set_storage_path(const std::optional<std::string>& new_path) {
  AppConfig config;
  // A null or blank path leaves root_path empty, so the written config returns to the default
  // folder; a chosen folder is created before the config is written.
  if (new_path) {
    if (auto normalized = normalize_root_path(*new_path)) {
      if (auto made = create_dirs(*normalized); !made)
        return error("could not use " + *normalized + ": " + made.error());
      config.root_path = *normalized;
    }
  }
  if (!config_file_path()) return error("could not resolve config dir");
  if (auto written = write_app_config(config); !written) return std::move(written).take_error();
  return build_storage_info();
}

}  // namespace lorvane::startup
