#pragma once
// Reading a folder of the storage root. Lists come back in the order the
// operating system returns the entries; callers sort where a list is shown
// sorted.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/support/result.h"

namespace lorvane::store {

// What to do when the folder or one of its entries cannot be read.
enum class ReadFailure {
  fail,  // return the operating system's error text; no partial list
  skip,  // leave out what cannot be read (an unreadable folder lists nothing)
};

struct NamedEntry {
  std::string stem;  // the file name without its extension
  std::filesystem::path path;
};

// Entries (files or folders) whose extension is exactly `extension` (with its
// dot, case-sensitive) and whose stem is valid UTF-8.
Result<std::vector<NamedEntry>> entries_with_extension(const std::filesystem::path& dir,
                                                       std::string_view extension,
                                                       ReadFailure on_failure);

// Names of the sub-folders that are real folders (not links to one) with UTF-8 names.
Result<std::vector<std::string>> subfolder_names(const std::filesystem::path& dir);

}  // namespace lorvane::store
