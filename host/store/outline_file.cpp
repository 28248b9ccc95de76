/*
 * Loads and saves a project's outline.yaml by project name, resolving the folder with
 * project_path, so neither call creates folders. Saving validates the YAML before checking that
 * the project exists, so malformed text is refused with the YAML error even for a missing project.
 */
#include "host/store/outline_file.h"

#include "host/store/naming.h"
#include "host/store/project_paths.h"
#include "host/store/yaml_check.h"
#include "host/support/files.h"

namespace lorvane::store {
namespace fs = std::filesystem;
namespace {

// The message shows the sanitised name, not the raw request.
Error not_found(std::string_view project) {
  return error("project '" + sanitize_name(project) + "' not found");
}

}  // namespace

Result<std::string> load_outline(std::string_view project) {
  auto folder = project_path(project);
  if (!folder) return std::move(folder).take_error();
  const fs::path file = *folder / "outline.yaml";
  if (!path_exists(file)) return not_found(project);
  return read_text_file(file);
}

Status save_outline(std::string_view project, std::string_view outline_yaml) {
  auto folder = project_path(project);
  if (!folder) return std::move(folder).take_error();
  if (auto valid = validate_yaml(outline_yaml); !valid) return valid;
  if (!path_exists(*folder)) return not_found(project);
  return write_file_atomic(*folder / "outline.yaml", outline_yaml);
}

}  // namespace lorvane::store
