/*
 * Copies a project's scenes and compendium entries into a readable folder tree chosen by the
 * caller. The manifest drives the copy: each row names one source file and the display name it
 * gets. The source project is resolved by name alone and never created. Rows whose id, kind or
 * slug do not name an existing file are skipped, while a failure to create a folder or copy a file
 * ends the export with that error.
 */
#include "host/store/folder_export.h"

#include <algorithm>

#include "host/store/naming.h"
#include "host/store/naming.h"
#include "host/store/project_paths.h"
#include "host/support/files.h"
#include "host/support/unicode.h"

namespace lorvane::store {
namespace fs = std::filesystem;
namespace {

// Reads the whole source into memory, then hands it to write_file_atomic; a failed read leaves the
// destination untouched.
Status copy_bytes(const fs::path& from, const fs::path& to) {
  auto bytes = read_file_bytes(from);
  if (!bytes) return std::move(bytes).take_error();
  return write_file_atomic(to, *bytes);
}

// Upper-cases only an ASCII first letter: "places" becomes "Places", and a kind starting with any
// other byte is returned as it is.
std::string capitalised(std::string_view kind) {
  std::string out(kind);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
    out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

bool is_kind(std::string_view kind) {
  return std::find(kCompendiumKinds.begin(), kCompendiumKinds.end(), kind) !=
         kCompendiumKinds.end();
}

}  // namespace

std::string exported_scene_file_name(std::string_view wbs, std::string_view title) {
  const std::string number = replace_unsafe_file_name_characters(wbs);
  // For wbs " 1.2 " and title "A/B", the number is trimmed to "1.2" and the title becomes "A B",
  // giving "1.2 A B.md"; an empty number still leaves the leading space.
  return std::string(trim_white_space(number)) + " " + sanitize_display_filename(title) + ".md";
}

Result<ExportResult> export_project_folder(std::string_view project, const std::string& dest_dir,
                                           const ExportManifest& manifest) {
  auto source = project_path(project);
  if (!source) return std::move(source).take_error();
  const fs::path dest(dest_dir);
  if (auto made = create_dirs(dest); !made) return std::move(made).take_error();
  const fs::path manuscript = dest / "Manuscript";
  if (auto made = create_dirs(manuscript); !made) return std::move(made).take_error();

  ExportResult result;
  result.dest = dest_dir;
  for (const ExportSceneManifest& scene : manifest.scenes) {
    // Only ids of the 36-character hexadecimal form are used, so a manifest row cannot name a path
    // outside the scenes folder.
    if (!is_valid_scene_id(scene.scene_id)) continue;
    const fs::path file = *source / "scenes" / (scene.scene_id + ".md");
    if (!path_exists(file)) continue;
    // Two scenes with the same number and title share a name: the later copy wins.
    if (auto copied =
            copy_bytes(file, manuscript / exported_scene_file_name(scene.wbs, scene.title));
        !copied)
      return std::move(copied).take_error();
    ++result.scenes_written;
  }

  for (const ExportCompendiumManifest& entry : manifest.compendium) {
    if (!is_kind(entry.kind)) continue;
    const std::string slug = sanitize_name(entry.slug);
    // A slug in which no character is kept names no file, so the row is skipped.
    if (slug.empty()) continue;
    const fs::path file = *source / "compendium" / entry.kind / (slug + ".md");
    if (!path_exists(file)) continue;
    // The kind folder is created only when an entry of that kind is actually copied, so kinds with
    // nothing to export leave no empty folder.
    const fs::path folder = dest / "Compendium" / capitalised(entry.kind);
    if (auto made = create_dirs(folder); !made) return std::move(made).take_error();
    // Entries are named by their cleaned display name rather than their slug, so two entries whose
    // names clean to the same text overwrite each other, the later one winning.
    if (auto copied = copy_bytes(file, folder / (sanitize_display_filename(entry.name) + ".md"));
        !copied)
      return std::move(copied).take_error();
    ++result.compendium_written;
  }
  return result;
}

}  // namespace lorvane::store
