/*
 * Writes bytes to a caller-chosen path after creating any missing parent folders.
 */
#include "host/store/save_bytes.h"

#include "host/support/files.h"

namespace lorvane::store {

Status save_bytes(const std::filesystem::path& path, std::string_view data) {
  // A bare file name has no parent, so no folder is created.
  if (const auto parent = path.parent_path(); !parent.empty()) {
    if (auto made = create_dirs(parent); !made) return made;
  }
  return write_file_atomic(path, data);
}

}  // namespace lorvane::store
