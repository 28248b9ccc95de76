/*
 * Maps a project, doc type and name to <project>/<type>/<name>.md, then loads, saves, deletes and
 * lists those files. Each single-doc command goes through doc_file, which checks project, type and
 * name in that order before project_dir is called, so the first bad argument decides the error.
 * Listing by type also resolves through project_dir. The bulk load uses project_path and reads
 * only folders that already exist.
 */
#include "host/store/typed_docs.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "host/store/folder_entries.h"
#include "host/store/naming.h"
#include "host/store/project_paths.h"
#include "host/support/files.h"
#include "host/support/os_error.h"

namespace lorvane::store {
namespace fs = std::filesystem;
namespace {

// Chooses whether a name that sanitises to nothing is refused with "invalid name" or becomes the
// file ".md".
enum class EmptyName { refuse, accept };

// Checks every name before the project layout is created, so a refused
// request leaves the disk as it was.
Result<fs::path> doc_file(std::string_view project, std::string_view doc_type,
                          std::string_view name, EmptyName empty_name) {
  // The project name is checked first, so an invalid project wins over an invalid type or name.
  // This result is used only for that check; the folder that is used comes from project_dir below.
  if (auto folder = project_path(project); !folder) return folder;
  auto type = sanitize_doc_type(doc_type);
  if (!type) return std::move(type).take_error();
  const std::string safe = sanitize_name(name);
  if (safe.empty() && empty_name == EmptyName::refuse) return error("invalid name");
  // Reached only after all three checks pass, which keeps a refused request from touching the
  // disk.
  auto folder = project_dir(project);
  if (!folder) return folder;
  return *folder / *type / (safe + ".md");
}

}  // namespace

Result<std::string> load_doc(std::string_view project, std::string_view doc_type,
                             std::string_view name) {
  auto file = doc_file(project, doc_type, name, EmptyName::refuse);
  if (!file) return std::move(file).take_error();
  // A doc that has never been saved reads as empty text rather than an error.
  if (!path_exists(*file)) return std::string();
  return read_text_file(*file);
}

Status save_doc(std::string_view project, std::string_view doc_type, std::string_view name,
                std::string_view body) {
  auto file = doc_file(project, doc_type, name, EmptyName::refuse);
  if (!file) return std::move(file).take_error();
  return write_file_atomic(*file, body);
}

Status delete_doc(std::string_view project, std::string_view doc_type, std::string_view name) {
  auto file = doc_file(project, doc_type, name, EmptyName::accept);
  if (!file) return std::move(file).take_error();
  // The unlink runs only when something exists at the path, and its failure comes back with the OS
  // description.
  if (path_exists(*file) && ::unlink(file->c_str()) != 0) return error(os_error_text(errno));
  return {};
}

Result<DocsByType> list_docs_by_type(std::string_view project) {
  auto folder = project_dir(project);
  if (!folder) return std::move(folder).take_error();
  DocsByType out;
  for (const std::string_view type : kDocTypes) {
    std::vector<std::string> names;
    const fs::path dir = *folder / type;
    if (path_exists(dir)) {
      // Any failure to read a type folder aborts the whole listing.
      auto entries = entries_with_extension(dir, ".md", ReadFailure::fail);
      if (!entries) return std::move(entries).take_error();
      for (NamedEntry& e : *entries) names.push_back(std::move(e.stem));
      std::sort(names.begin(), names.end());
    }
    // Every type in kDocTypes gets a row, with an empty list when its folder does not exist.
    out.emplace_back(std::string(type), std::move(names));
  }
  return out;
}

Result<std::vector<DocBody>> load_all_docs(std::string_view project) {
  auto folder = project_path(project);
  if (!folder) return std::move(folder).take_error();
  std::vector<DocBody> out;
  // A project folder that does not exist loads as an empty list, not an error.
  if (!path_exists(*folder)) return out;
  // Only these two types are loaded in bulk; journal and manuscript docs stay out.
  for (const std::string_view type :
       {std::string_view("backstory"), std::string_view("freewrite")}) {
    const fs::path dir = *folder / type;
    if (!path_exists(dir)) continue;
    auto entries = entries_with_extension(dir, ".md", ReadFailure::skip);
    for (NamedEntry& e : *entries) {
      auto text = read_text_file(e.path);
      // A doc that fails to read, such as one that is not valid UTF-8, is left out without an
      // error.
      if (text) out.push_back({std::string(type), std::move(e.stem), std::move(text).value()});
    }
  }
  return out;
}

}  // namespace lorvane::store
