#pragma once
// Where a project lives: projects/<sanitised name> under the storage root.
#include <array>
#include <filesystem>
#include <string_view>

#include "host/support/result.h"

namespace lorvane::store {

// The project layout, in the order its folders are created.
inline constexpr std::array<std::string_view, 12> kProjectLayout = {"scenes",
                                                                    "vignettes",
                                                                    "clusters",
                                                                    "journal",
                                                                    "backstory",
                                                                    "freewrite",
                                                                    "manuscript",
                                                                    "compendium/characters",
                                                                    "compendium/places",
                                                                    "compendium/things",
                                                                    "compendium/backstory",
                                                                    "compendium/freewrite"};

std::filesystem::path projects_dir();
// The project folder by name alone, creating nothing; "invalid project name"
// when the name sanitises to empty.
Result<std::filesystem::path> project_path(std::string_view name);
// The project folder with every missing folder of the layout created.
Result<std::filesystem::path> project_dir(std::string_view name);
// Creates the layout folders inside an existing or new project folder.
Status create_project_layout(const std::filesystem::path& folder);

}  // namespace lorvane::store
