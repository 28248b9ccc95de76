#pragma once
// What start-up prepares on disk: the storage root's folders and templates,
// the legacy content move and the Default project.
#include <filesystem>

#include "host/startup/log.h"
#include "host/support/result.h"

namespace lorvane::startup {

// Creates projects/ and templates/ and writes every missing built-in template.
// Returns the storage root.
Result<std::filesystem::path> ensure_dirs();
// Renames <root>/content to .legacy-content-<seconds> when it exists.
void move_legacy_content(const std::filesystem::path& root, const LogSink& log);
// Creates the project "Default" when projects/ holds no folder yet.
void create_default_project_if_none(const std::filesystem::path& root, const LogSink& log);

}  // namespace lorvane::startup
