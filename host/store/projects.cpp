/*
 * Manages whole project folders under the storage root: listing, creating, removing, moving to an
 * archive location, and emptying the projects folder on a non-default profile. Each command first
 * turns the caller's name into a folder with project_path, so an empty or unusable name fails
 * before the disk is touched. path_exists serves the ordinary existence checks. occupied also sees
 * dangling links and is used before removing a tree or taking an archive target.
 */
#include "host/store/projects.h"

#include <algorithm>
#include <cstdlib>

#include "host/startup/profile.h"
#include "host/startup/storage_root.h"
#include "host/store/naming.h"
#include "host/store/folder_entries.h"
#include "host/store/naming.h"
#include "host/store/project_paths.h"
#include "host/store/yaml_check.h"
#include "host/support/files.h"
#include "host/support/os_error.h"

namespace lorvane::store {
namespace fs = std::filesystem;
namespace {

// True when anything, even a dangling link, occupies the path.
bool occupied(const fs::path& path) {
  std::error_code ec;
  // symlink_status does not follow the link, so a link whose target is gone still counts; on an
  // error the status reads as absent.
  return fs::exists(fs::symlink_status(path, ec));
}

Status remove_tree(const fs::path& path) {
  std::error_code ec;
  // remove_all deletes a link itself, not what it points to.
  fs::remove_all(path, ec);
  if (ec) return error(os_error_text(ec));
  return {};
}

Result<fs::path> desktop_folder() {
  const char* home = std::getenv("HOME");
  // An empty HOME would put the archive below the working folder.
  if (home == nullptr || *home == '\0')
    return error("could not determine the home folder: HOME is not set");
  return fs::path(home) / "Desktop";
}

}  // namespace

Result<std::vector<std::string>> list_projects() {
  const fs::path projects = projects_dir();
  // A missing projects folder means no projects yet, not an error.
  if (!path_exists(projects)) return std::vector<std::string>{};
  auto names = subfolder_names(projects);
  if (!names) return names;
  // Plain std::string comparison orders by bytes, so "Zed" sorts before "alpha".
  std::sort(names->begin(), names->end());
  return names;
}

Status create_project(std::string_view name, std::string_view outline_yaml) {
  auto folder = project_path(name);
  if (!folder) return std::move(folder).take_error();
  if (auto valid = validate_yaml(outline_yaml); !valid) return valid;
  // The outline is validated before this check, and any existing folder is refused even if it
  // holds no outline.
  if (path_exists(*folder)) return error("project '" + sanitize_name(name) + "' already exists");
  // The rest of the layout appears the first time a command resolves the project with project_dir.
  if (auto made = create_dirs(*folder / "scenes"); !made) return made;
  return write_file_atomic(*folder / "outline.yaml", outline_yaml);
}

Status delete_project(std::string_view name) {
  auto folder = project_path(name);
  if (!folder) return std::move(folder).take_error();
  // Nothing at the path counts as already deleted; a dangling link at the path is still removed.
  if (!occupied(*folder)) return {};
  return remove_tree(*folder);
}

Result<std::string> archive_project(std::string_view name, bool to_desktop,
                                    std::string_view suffix) {
  auto folder = project_path(name);
  if (!folder) return std::move(folder).take_error();
  const std::string safe = sanitize_name(name);
  if (!path_exists(*folder)) return error("project '" + safe + "' not found");
  // The suffix may not add folders or reach outside the destination's parent.
  const std::string tail = safe + "-" + replace_unsafe_file_name_characters(suffix);
  fs::path destination;
  if (to_desktop) {
    auto desktop = desktop_folder();
    if (!desktop) return std::move(desktop).take_error();
    destination = *desktop / ("lorvane-" + tail);
  } else {
    const fs::path archived = startup::lorvane_root() / "_archived";
    if (auto made = create_dirs(archived); !made) return std::move(made).take_error();
    destination = archived / tail;
  }
  // Computed once before the move, so the error text and the returned value show the same string.
  const std::string shown = path_text(destination);
  // The move never replaces whatever sits at the target, a dangling link included.
  if (occupied(destination)) return error("archive target '" + shown + "' already exists");
  std::error_code ec;
  // rename needs source and destination on one file system; a move to a Desktop on another volume
  // fails with the system's error text.
  fs::rename(*folder, destination, ec);
  if (ec) return error(os_error_text(ec));
  return shown;
}

Status wipe_demo_files() {
  // The profile guard runs first, so on the default profile nothing is removed.
  if (startup::is_default_profile(startup::current_profile()))
    return error("refusing to wipe files on the default profile");
  const fs::path projects = projects_dir();
  if (occupied(projects)) {
    if (auto removed = remove_tree(projects); !removed) return removed;
  }
  // Leaves an empty projects folder, also when none existed before.
  return create_dirs(projects);
}

}  // namespace lorvane::store
