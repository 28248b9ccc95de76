/*
 * Reads, writes, deletes and lists the scene files inside a project's scenes folder. scene_file is
 * the single gate for one scene. It resolves the project by name and refuses any id not of the
 * 36-character form before a path is built, so an id cannot leave the folder. The listing calls go
 * through scene_entries, which reads the folder once and drops each .md file whose stem is not
 * such an id.
 */
#include "host/store/scenes.h"

#include <unistd.h>

#include <cerrno>

#include "host/snapshots/snapshot_dir.h"
#include "host/store/folder_entries.h"
#include "host/store/naming.h"
#include "host/store/project_paths.h"
#include "host/support/files.h"
#include "host/support/os_error.h"
#include "host/support/unicode.h"

namespace lorvane::store {
namespace fs = std::filesystem;
namespace {

Result<fs::path> scene_file(std::string_view project, std::string_view scene_id) {
  auto folder = project_path(project);
  if (!folder) return folder;
  // The project name is checked first, so a bad name reports "invalid project name" even when the
  // id is bad too.
  if (!is_valid_scene_id(scene_id)) return error("invalid scene id");
  return *folder / "scenes" / (std::string(scene_id) + ".md");
}

// The scene files of a project; empty when it has no scenes folder.
Result<std::vector<NamedEntry>> scene_entries(std::string_view project) {
  auto folder = project_path(project);
  if (!folder) return std::move(folder).take_error();
  const fs::path scenes = *folder / "scenes";
  // A project with no scenes folder, including a project that does not exist, lists as empty
  // rather than failing.
  if (!path_exists(scenes)) return std::vector<NamedEntry>{};
  auto entries = entries_with_extension(scenes, ".md", ReadFailure::fail);
  if (!entries) return entries;
  std::erase_if(*entries, [](const NamedEntry& e) { return !is_valid_scene_id(e.stem); });
  return entries;
}

}  // namespace

Result<std::string> load_scene(std::string_view project, std::string_view scene_id) {
  auto file = scene_file(project, scene_id);
  if (!file) return std::move(file).take_error();
  // A missing file loads as empty text, so a new scene needs no file until it is saved.
  if (!path_exists(*file)) return std::string();
  return read_text_file(*file);
}

Status save_scene(std::string_view project, std::string_view scene_id, std::string_view body) {
  auto file = scene_file(project, scene_id);
  if (!file) return std::move(file).take_error();
  // Only the scenes folder and its parents are created, not the rest of the project layout.
  if (auto made = create_dirs(file->parent_path()); !made) return made;
  return write_file_atomic(*file, body);
}

Status delete_scene(std::string_view project, std::string_view scene_id) {
  auto file = scene_file(project, scene_id);
  if (!file) return std::move(file).take_error();
  // unlink, not remove: a folder named like a scene file is not the scene's to delete.
  if (path_exists(*file) && ::unlink(file->c_str()) != 0) return error(os_error_text(errno));
  // Runs only after the file is gone; if unlink fails, the snapshots stay.
  return snapshots::delete_snapshots_for_surface(project, "scene", scene_id);
}

Result<std::vector<SceneDocInfo>> list_scene_docs(std::string_view project) {
  auto entries = scene_entries(project);
  if (!entries) return std::move(entries).take_error();
  std::vector<SceneDocInfo> out;
  out.reserve(entries->size());
  for (NamedEntry& entry : *entries) {
    auto text = read_text_file(entry.path);
    // A file that cannot be read is listed with 0 words rather than failing the whole list.
    out.push_back({std::move(entry.stem), text ? count_white_space_separated(*text) : 0});
  }
  return out;
}

Result<std::vector<SceneBody>> load_all_scenes(std::string_view project) {
  auto entries = scene_entries(project);
  if (!entries) return std::move(entries).take_error();
  std::vector<SceneBody> out;
  out.reserve(entries->size());
  for (NamedEntry& entry : *entries) {
    auto text = read_text_file(entry.path);
    // Unreadable files are left out, so this list can be shorter than the one list_scene_docs
    // returns.
    if (text) out.push_back({std::move(entry.stem), std::move(text).value()});
  }
  return out;
}

}  // namespace lorvane::store
