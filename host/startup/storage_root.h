#pragma once
// The storage root: the configured storage folder or ~/Lorvane, followed by the
// profile folder for a non-default profile. Resolved afresh on every call.
#include <filesystem>
#include <optional>
#include <string>

#include "host/support/result.h"

namespace lorvane::startup {

struct StorageInfo {
  std::string path;
  std::string projects_path;
  bool is_custom = false;
};

std::filesystem::path lorvane_root();
StorageInfo build_storage_info();
// null (or a path that normalises to nothing) returns to the default folder.
Result<StorageInfo> set_storage_path(const std::optional<std::string>& new_path);

}  // namespace lorvane::startup
