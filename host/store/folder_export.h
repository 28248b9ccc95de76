#pragma once
// Exporting a project as a plain folder of readable Markdown: the scenes named
// by outline number and title under Manuscript, the compendium entries by
// name under Compendium/<Kind>. Files are copied byte for byte.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/support/result.h"

namespace lorvane::store {

struct ExportSceneManifest {
  std::string scene_id;
  std::string wbs;
  std::string title;
};

struct ExportCompendiumManifest {
  std::string kind;
  std::string slug;
  std::string name;
};

struct ExportManifest {
  std::vector<ExportSceneManifest> scenes;
  std::vector<ExportCompendiumManifest> compendium;
};

struct ExportResult {
  size_t scenes_written = 0;
  size_t compendium_written = 0;
  std::string dest;
};

// The file name a scene gets in Manuscript: "<number> <title>.md".
std::string exported_scene_file_name(std::string_view wbs, std::string_view title);

// Stops at the first failed copy; what was copied before stays.
Result<ExportResult> export_project_folder(std::string_view project, const std::string& dest_dir,
                                           const ExportManifest& manifest);

}  // namespace lorvane::store
