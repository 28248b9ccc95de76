#pragma once
// Raw bytes to a path the writer chose (an exported manuscript). Whether the
// path may be written is the caller's check; this only writes.
#include <filesystem>
#include <string_view>

#include "host/support/result.h"

namespace lorvane::store {

// Creates the missing parent folders, then replaces the file.
Status save_bytes(const std::filesystem::path& path, std::string_view data);

}  // namespace lorvane::store
