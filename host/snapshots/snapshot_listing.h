#pragma once
// Reading snapshot folders: one surface's revisions newest first, the
// revisions of every scene or compendium entry of a project, and the body file
// of one timestamp.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/snapshots/sidecar.h"
#include "host/support/result.h"

namespace lorvane::snapshots {

// One row of a listing: the stem's timestamp and the sidecar beside the body.
// The label shown is the sidecar's; the stem's label part is only a file name.
struct SnapshotSummary {
  std::string timestamp;
  SnapshotSidecar sidecar;
};

// The record sent to the UI (no character count; only a load returns that).
nlohmann::ordered_json summary_json(const SnapshotSummary& summary);

// Lists a snapshot folder newest first: descending byte order of timestamps,
// ties in directory order. A folder that is not there lists as empty; one that
// cannot be read fails with the system's error text.
Result<std::vector<SnapshotSummary>> list_snapshot_folder(const std::filesystem::path& folder);
// Resolves (and creates) the surface's folder, then lists it.
Result<std::vector<SnapshotSummary>> list_snapshots(std::string_view project,
                                                    std::string_view surface_kind,
                                                    std::string_view surface_id);
// The first body file in directory order whose stem's timestamp part equals the
// timestamp exactly; nothing when the folder cannot be read.
std::optional<std::filesystem::path> find_snapshot_md(const std::filesystem::path& folder,
                                                      std::string_view timestamp);

// Surface key -> its snapshots newest first, keys in byte order. Surfaces
// without snapshots are left out. Creates no snapshot folder.
using ProjectSnapshots = std::vector<std::pair<std::string, std::vector<SnapshotSummary>>>;
// Keyed by scene id.
Result<ProjectSnapshots> list_project_scene_snapshots(std::string_view project);
// Keyed by compendium kind, "/" and slug.
Result<ProjectSnapshots> list_project_compendium_snapshots(std::string_view project);

}  // namespace lorvane::snapshots
