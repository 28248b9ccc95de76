#pragma once
// A project's outline.yaml, stored and returned byte for byte. Neither command
// creates the project folder.
#include <string>
#include <string_view>

#include "host/support/result.h"

namespace lorvane::store {

// "project '<name>' not found" when the project has no outline file.
Result<std::string> load_outline(std::string_view project);
// Checks the text is one YAML document, then replaces the outline file; a
// project without a folder is refused, one without an outline file gets one.
Status save_outline(std::string_view project, std::string_view outline_yaml);

}  // namespace lorvane::store
