/*
 * Maps a project, surface kind and surface id to the surface's snapshot folder under the project's
 * .lorvane directory, creating the folder on the way. Scenes go under scenes/<id>, and kinds found
 * in store::kCompendiumKinds go under compendium/<kind>/<id>. Any other kind is refused. Deletion
 * resolves the folder through the same function, so it creates the folder before removing it.
 */
#include "host/snapshots/snapshot_dir.h"

#include <algorithm>

#include "host/store/naming.h"
#include "host/store/project_paths.h"
#include "host/support/files.h"
#include "host/support/os_error.h"

namespace lorvane::snapshots {
namespace fs = std::filesystem;

Result<fs::path> snapshot_dir(std::string_view project, std::string_view surface_kind,
                              std::string_view surface_id) {
  auto project_folder = store::project_dir(project);
  if (!project_folder) return project_folder;
  fs::path folder = *project_folder / ".lorvane" / "snapshots";
  const auto& kinds = store::kCompendiumKinds;
  if (surface_kind == "scene") {
    folder /= "scenes";
  } else if (std::find(kinds.begin(), kinds.end(), surface_kind) != kinds.end()) {
    folder = folder / "compendium" / std::string(surface_kind);
  } else {
    return error("unknown snapshot surface kind: " + std::string(surface_kind));
  }
  // The id passes through store::sanitize_name before it is joined. An id that sanitises to
  // nothing is refused, so the kind folder itself is never returned.
  const std::string id = store::sanitize_name(surface_id);
  if (id.empty()) return error("invalid surface id");
  folder /= id;
  if (auto made = create_dirs(folder); !made) return std::move(made).take_error();
  return folder;
}

Status delete_snapshots_for_surface(std::string_view project, std::string_view surface_kind,
                                    std::string_view surface_id) {
  auto folder = snapshot_dir(project, surface_kind, surface_id);
  if (!folder) return std::move(folder).take_error();
  std::error_code ec;
  // A folder that is not there counts as already deleted.
  if (!fs::exists(*folder, ec)) return {};
  fs::remove_all(*folder, ec);
  // A remove_all failure is reported with the system's error text; partial removal is not undone.
  if (ec) return error(os_error_text(ec));
  return {};
}

}  // namespace lorvane::snapshots
