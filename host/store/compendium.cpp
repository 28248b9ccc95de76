/*
 * Lists, loads, saves and deletes compendium entries, each a Markdown file at
 * compendium/<kind>/<slug>.md inside a project. Load, save and delete each resolve their file
 * through entry_ref, which sanitises the kind and the slug. Listing walks every known kind and
 * reads each file's front matter for its display name and tagline. Deleting an entry also removes
 * its snapshots under the sanitised kind and slug.
 */
#include "host/store/compendium.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "host/snapshots/snapshot_dir.h"
#include "host/store/folder_entries.h"
#include "host/store/front_matter.h"
#include "host/store/naming.h"
#include "host/store/project_paths.h"
#include "host/support/files.h"
#include "host/support/os_error.h"
#include "host/support/unicode.h"

namespace lorvane::store {
namespace fs = std::filesystem;
namespace {

// Keeps the sanitised kind and slug, so snapshot deletion uses the same names the file path was
// built from.
struct EntryRef {
  std::string kind;
  std::string slug;
  fs::path file;
};

// Checks every name before the project layout is created, so a refused
// request leaves the disk as it was.
Result<EntryRef> entry_ref(std::string_view project, std::string_view kind, std::string_view slug) {
  if (auto folder = project_path(project); !folder) return std::move(folder).take_error();
  auto safe_kind = sanitize_compendium_kind(kind);
  if (!safe_kind) return std::move(safe_kind).take_error();
  std::string safe_slug = sanitize_name(slug);
  // A slug that sanitises to nothing is refused rather than giving a file named ".md".
  if (safe_slug.empty()) return error("invalid slug");
  auto folder = project_dir(project);
  if (!folder) return std::move(folder).take_error();
  fs::path file = *folder / "compendium" / *safe_kind / (safe_slug + ".md");
  return EntryRef{std::move(safe_kind).value(), std::move(safe_slug), std::move(file)};
}

}  // namespace

Result<std::vector<CompendiumSummary>> list_compendium(std::string_view project) {
  auto folder = project_dir(project);
  if (!folder) return std::move(folder).take_error();

  struct Keyed {
    std::string lower_name;
    CompendiumSummary summary;
  };
  std::vector<Keyed> entries;
  for (const std::string_view kind : kCompendiumKinds) {
    const fs::path dir = *folder / "compendium" / kind;
    // A missing kind folder adds no entries.
    if (!path_exists(dir)) continue;
    auto files = entries_with_extension(dir, ".md", ReadFailure::skip);
    for (NamedEntry& file : *files) {
      auto text = read_text_file(file.path);
      // An unreadable file is read as empty front matter, so it is still listed under its slug
      // with an empty tagline.
      FrontMatter front = read_front_matter(text ? std::string_view(*text) : std::string_view());
      CompendiumSummary s{
          std::string(kind), std::move(file.stem), {}, std::move(front.tagline).value_or("")};
      s.name = front.name ? std::move(*front.name) : s.slug;
      std::string lower = to_lower(s.name);
      entries.push_back({std::move(lower), std::move(s)});
    }
  }
  // Stable: entries whose keys compare equal keep the order they were read in.
  std::stable_sort(entries.begin(), entries.end(), [](const Keyed& a, const Keyed& b) {
    // Entries are ordered by kind, then by lower-cased name; example: in one kind, "apple" sorts
    // before "Banana".
    if (a.summary.kind != b.summary.kind) return a.summary.kind < b.summary.kind;
    return a.lower_name < b.lower_name;
  });
  std::vector<CompendiumSummary> out;
  out.reserve(entries.size());
  for (Keyed& e : entries) out.push_back(std::move(e.summary));
  return out;
}

Result<std::string> load_compendium(std::string_view project, std::string_view kind,
                                    std::string_view slug) {
  auto ref = entry_ref(project, kind, slug);
  if (!ref) return std::move(ref).take_error();
  // A missing entry loads as empty text, not as an error.
  if (!path_exists(ref->file)) return std::string();
  return read_text_file(ref->file);
}

Status save_compendium(std::string_view project, std::string_view kind, std::string_view slug,
                       std::string_view body) {
  auto ref = entry_ref(project, kind, slug);
  if (!ref) return std::move(ref).take_error();
  // The kind folder is created on demand, because it may not exist yet.
  if (auto made = create_dirs(ref->file.parent_path()); !made) return made;
  return write_file_atomic(ref->file, body);
}

Status delete_compendium(std::string_view project, std::string_view kind, std::string_view slug) {
  auto ref = entry_ref(project, kind, slug);
  if (!ref) return std::move(ref).take_error();
  // Deleting an absent entry is no error and still removes its snapshots; a failed unlink returns
  // before the snapshots are touched.
  if (path_exists(ref->file) && ::unlink(ref->file.c_str()) != 0)
    return error(os_error_text(errno));
  return snapshots::delete_snapshots_for_surface(project, ref->kind, ref->slug);
}

}  // namespace lorvane::store
