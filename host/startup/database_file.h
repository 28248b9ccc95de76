#pragma once
// Where the activity database lives: the application-support folder's
// "Lorvane" folder (plus the profile folder), independent of the storage root.
#include <filesystem>
#include <string>

#include "host/startup/log.h"

namespace lorvane::startup {

// Creates the database folder and takes over a legacy database from
// <storage root>/data when the new file does not exist yet. Infallible.
std::filesystem::path db_file(const LogSink& log);
std::string db_url_for(const std::filesystem::path& file);

}  // namespace lorvane::startup
