/*
 * Maps a project name to its folder under the storage root's projects folder. project_path only
 * computes the path, while project_dir also creates each layout folder in kProjectLayout order.
 */
#include "host/store/project_paths.h"

#include "host/startup/storage_root.h"
#include "host/store/naming.h"
#include "host/support/files.h"

namespace lorvane::store {
namespace fs = std::filesystem;

fs::path projects_dir() {
  return startup::lorvane_root() / "projects";
}

Result<fs::path> project_path(std::string_view name) {
  const std::string safe = sanitize_name(name);
  // A name such as "../" sanitises to empty and is refused here, before any path is built.
  if (safe.empty()) return error("invalid project name");
  return projects_dir() / safe;
}

Status create_project_layout(const fs::path& folder) {
  for (const std::string_view sub : kProjectLayout) {
    // Stops at the first folder that cannot be made; the folders made before it stay.
    if (auto made = create_dirs(folder / sub); !made) return made;
  }
  return {};
}

Result<fs::path> project_dir(std::string_view name) {
  auto folder = project_path(name);
  if (!folder) return folder;
  if (auto made = create_project_layout(*folder); !made) return std::move(made).take_error();
  return folder;
}

}  // namespace lorvane::store
