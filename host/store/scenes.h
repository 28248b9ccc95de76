#pragma once
// Scene files: <project>/scenes/<scene id>.md, holding the scene text exactly
// as the editor sent it. Scene commands resolve the project by name alone;
// only a save creates folders.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/support/result.h"

namespace lorvane::store {

struct SceneDocInfo {
  std::string id;
  size_t words = 0;
};

struct SceneBody {
  std::string id;
  std::string body;
};

// The scene's text; empty when the scene has no file yet.
Result<std::string> load_scene(std::string_view project, std::string_view scene_id);
Status save_scene(std::string_view project, std::string_view scene_id, std::string_view body);
// Removes the scene file, then the scene's snapshots (even when the file was already gone).
Status delete_scene(std::string_view project, std::string_view scene_id);
// Every scene file with its word count, in the order the folder lists them.
Result<std::vector<SceneDocInfo>> list_scene_docs(std::string_view project);
// Every readable scene file with its text, in the order the folder lists them.
Result<std::vector<SceneBody>> load_all_scenes(std::string_view project);

}  // namespace lorvane::store
