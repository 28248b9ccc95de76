/*
 * Lists and loads YAML templates from the templates folder under the root that
 * startup::ensure_dirs returns; each request calls it again. Template ids are file stems, listed
 * in byte order.
 */
#include "host/store/templates.h"

#include <algorithm>

#include "host/startup/folders.h"
#include "host/store/folder_entries.h"
#include "host/store/naming.h"
#include "host/support/files.h"

namespace lorvane::store {
namespace fs = std::filesystem;

Result<std::vector<std::string>> list_templates() {
  auto root = startup::ensure_dirs();
  if (!root) return std::move(root).take_error();
  // With fail, an unreadable templates folder returns its error instead of an empty list.
  auto entries = entries_with_extension(*root / "templates", ".yaml", ReadFailure::fail);
  if (!entries) return std::move(entries).take_error();
  std::vector<std::string> ids;
  ids.reserve(entries->size());
  for (NamedEntry& e : *entries) ids.push_back(std::move(e.stem));
  std::sort(ids.begin(), ids.end());
  return ids;
}

Result<std::string> load_template(std::string_view name) {
  const std::string id = sanitize_name(name);
  // The id is the sanitised name, so "My Template!" looks for "My Template.yaml".
  if (id.empty()) return error("invalid template name");
  auto root = startup::ensure_dirs();
  if (!root) return std::move(root).take_error();
  const fs::path file = *root / "templates" / (id + ".yaml");
  // The error names the sanitised id, not the raw request.
  if (!path_exists(file)) return error("template '" + id + "' not found");
  return read_text_file(file);
}

}  // namespace lorvane::store
