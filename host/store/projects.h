#pragma once
// Whole projects: listing, creating, deleting and archiving project folders,
// and the demo wipe. A project exists exactly when its folder exists.
#include <string>
#include <string_view>
#include <vector>

#include "host/support/result.h"

namespace lorvane::store {

// Names of the project folders (real folders only), in byte order.
Result<std::vector<std::string>> list_projects();
// Creates the project folder with `scenes` and the outline file.
Status create_project(std::string_view name, std::string_view outline_yaml);
// Removes the project folder with everything in it; a missing project is no error.
Status delete_project(std::string_view name);
// Moves the project folder to _archived/<name>-<suffix> under the storage root,
// or to ~/Desktop/lorvane-<name>-<suffix>; returns the destination.
Result<std::string> archive_project(std::string_view name, bool to_desktop,
                                    std::string_view suffix);
// Empties `projects` on a non-default profile.
Status wipe_demo_files();

}  // namespace lorvane::store
