#pragma once
// Where a surface's snapshots live:
//   <project>/.lorvane/snapshots/scenes/<id>               for scenes
//   <project>/.lorvane/snapshots/compendium/<kind>/<slug>  for compendium entries
#include <filesystem>
#include <string_view>

#include "host/support/result.h"

namespace lorvane::snapshots {

// Resolves (and creates) the snapshot folder of one surface.
Result<std::filesystem::path> snapshot_dir(std::string_view project, std::string_view surface_kind,
                                           std::string_view surface_id);
// Removes the surface's snapshot folder with everything in it.
Status delete_snapshots_for_surface(std::string_view project, std::string_view surface_kind,
                                    std::string_view surface_id);

}  // namespace lorvane::snapshots
