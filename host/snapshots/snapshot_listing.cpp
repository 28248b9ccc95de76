/*
 * Reads snapshot folders into summaries: each ".md" body with a valid UTF-8 stem gives one row of
 * its stem's timestamp and its sidecar. Single-surface listings fail on a folder read error.
 * Project-wide listings walk scenes/<id> or compendium/<kind>/<slug> and skip surfaces they cannot
 * read. Surfaces are gathered in a std::map, so the result comes out in byte order of keys.
 */
#include "host/snapshots/snapshot_listing.h"

#include <algorithm>
#include <map>

#include "host/snapshots/snapshot_dir.h"
#include "host/snapshots/snapshot_stem.h"
#include "host/store/project_paths.h"
#include "host/support/os_error.h"
#include "host/support/utf8.h"

namespace lorvane::snapshots {
namespace fs = std::filesystem;
namespace {

enum class OnReadError { fail, skip };

// Summaries of the body files in one folder, in directory order. With `skip`,
// an unreadable folder gives nothing and an unreadable entry ends the scan.
Result<std::vector<SnapshotSummary>> read_summaries(const fs::path& folder, OnReadError mode) {
  std::vector<SnapshotSummary> out;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  // increment(ec) stops the loop at the first failing entry; the error left in ec then decides
  // between failing and skipping below.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& path = it->path();
    if (!is_body_file_name(path.filename())) continue;
    // Reading a sidecar never fails, so a body whose sidecar is missing or malformed still lists,
    // with zero figures.
    out.push_back({parse_snapshot_stem(path.stem().native()).timestamp,
                   read_sidecar(sidecar_path_for(path))});
  }
  // In skip mode, the rows read before the error are returned as they are.
  if (ec && mode == OnReadError::fail) return error(os_error_text(ec));
  return out;
}

void sort_newest_first(std::vector<SnapshotSummary>& summaries) {
  std::stable_sort(
      summaries.begin(), summaries.end(),
      [](const SnapshotSummary& a, const SnapshotSummary& b) { return a.timestamp > b.timestamp; });
}

// Sub-folders with UTF-8 names, in directory order; unreadable entries end the scan.
std::vector<std::pair<std::string, fs::path>> sub_folders(const fs::path& folder,
                                                          std::error_code& ec) {
  std::vector<std::pair<std::string, fs::path>> out;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code type_ec;
    // Entries whose type cannot be read are passed over rather than ending the scan.
    if (!it->is_directory(type_ec)) continue;
    const std::string name = it->path().filename().native();
    if (is_valid_utf8(name)) out.emplace_back(name, it->path());
  }
  return out;
}

// The project's snapshots/<branch> folder, not created; nullopt when it is not
// there (or cannot be examined).
Result<std::optional<fs::path>> project_branch(std::string_view project, const char* branch) {
  auto project_folder = store::project_dir(project);
  if (!project_folder) return std::move(project_folder).take_error();
  const fs::path folder = *project_folder / ".lorvane" / "snapshots" / branch;
  std::error_code ec;
  // A failed existence check reads as absent, so the caller lists nothing instead of failing.
  if (!fs::exists(folder, ec) || ec) return std::optional<fs::path>();
  return std::optional<fs::path>(folder);
}

void add_surface(std::map<std::string, std::vector<SnapshotSummary>>& surfaces, std::string key,
                 const fs::path& folder) {
  auto summaries = read_summaries(folder, OnReadError::skip);
  // A surface whose folder cannot be read and one with no body files are both left out.
  if (!summaries || summaries->empty()) return;
  sort_newest_first(*summaries);
  surfaces.emplace(std::move(key), std::move(*summaries));
}

ProjectSnapshots as_list(std::map<std::string, std::vector<SnapshotSummary>>&& surfaces) {
  ProjectSnapshots out;
  out.reserve(surfaces.size());
  // Walking the map yields keys in byte order, which gives the list its order.
  for (auto& [key, summaries] : surfaces) out.emplace_back(key, std::move(summaries));
  return out;
}

}  // namespace

// Unlike the sidecar file, the label key is always present (null when unset), total_marks is
// added, and char_count is left out.
nlohmann::ordered_json summary_json(const SnapshotSummary& summary) {
  const SnapshotSidecar& s = summary.sidecar;
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["timestamp"] = summary.timestamp;
  out["label"] = s.label ? nlohmann::ordered_json(*s.label) : nlohmann::ordered_json(nullptr);
  out["word_count"] = s.word_count;
  out["words_added_since_last"] = s.words_added_since_last;
  out["words_deleted_since_last"] = s.words_deleted_since_last;
  out["mark_counts"] = mark_counts_json(s.mark_counts);
  out["total_marks"] = s.mark_counts.total();
  out["lifetime_words_added"] = s.lifetime_words_added;
  out["lifetime_words_deleted"] = s.lifetime_words_deleted;
  out["lifetime_marks_created"] = s.lifetime_marks_created;
  out["has_lifetime_counters"] = s.has_lifetime_counters;
  out["active_seconds"] = s.active_seconds;
  return out;
}

Result<std::vector<SnapshotSummary>> list_snapshot_folder(const fs::path& folder) {
  std::error_code ec;
  // A failed existence check counts as an empty listing, while a failure while reading entries is
  // returned as an error.
  if (!fs::exists(folder, ec) || ec) return std::vector<SnapshotSummary>();
  auto summaries = read_summaries(folder, OnReadError::fail);
  if (summaries) sort_newest_first(*summaries);
  return summaries;
}

Result<std::vector<SnapshotSummary>> list_snapshots(std::string_view project,
                                                    std::string_view surface_kind,
                                                    std::string_view surface_id) {
  // Listing goes through snapshot_dir, so it creates the surface's folder when it is not there.
  auto folder = snapshot_dir(project, surface_kind, surface_id);
  if (!folder) return std::move(folder).take_error();
  return list_snapshot_folder(*folder);
}

std::optional<fs::path> find_snapshot_md(const fs::path& folder, std::string_view timestamp) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  // When two stems share a timestamp, e.g. "T.md" and "T__draft.md", directory order decides which
  // one is found. A read error ends the search with nothing.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& path = it->path();
    if (!is_body_file_name(path.filename())) continue;
    if (parse_snapshot_stem(path.stem().native()).timestamp == timestamp) return path;
  }
  return std::nullopt;
}

Result<ProjectSnapshots> list_project_scene_snapshots(std::string_view project) {
  auto scenes = project_branch(project, "scenes");
  if (!scenes) return std::move(scenes).take_error();
  if (!*scenes) return ProjectSnapshots();
  std::error_code ec;
  const auto folders = sub_folders(**scenes, ec);
  // Only a failure to read the scenes folder itself fails the call.
  if (ec) return error(os_error_text(ec));
  std::map<std::string, std::vector<SnapshotSummary>> surfaces;
  // Keys are the folder names as found on disk; they are not sanitised again.
  for (const auto& [id, folder] : folders) add_surface(surfaces, id, folder);
  return as_list(std::move(surfaces));
}

Result<ProjectSnapshots> list_project_compendium_snapshots(std::string_view project) {
  auto compendium = project_branch(project, "compendium");
  if (!compendium) return std::move(compendium).take_error();
  if (!*compendium) return ProjectSnapshots();
  std::error_code ec;
  const auto kinds = sub_folders(**compendium, ec);
  if (ec) return error(os_error_text(ec));
  std::map<std::string, std::vector<SnapshotSummary>> surfaces;
  for (const auto& [kind, kind_folder] : kinds) {
    // Kinds are whatever folders are there; an unreadable one is skipped.
    std::error_code kind_ec;
    // Keys join both folder names: kind folder "place" and slug folder "harbour" give
    // "place/harbour".
    for (const auto& [slug, folder] : sub_folders(kind_folder, kind_ec)) {
      add_surface(surfaces, kind + "/" + slug, folder);
    }
  }
  return as_list(std::move(surfaces));
}

}  // namespace lorvane::snapshots
