#pragma once
// File access for everything the Host stores. Writes replace the target
// atomically (temporary file in the same folder, flushed, renamed over the
// target, folder flushed): a crash leaves the old text or the new one, never a
// truncated file.
#include <filesystem>
#include <string>
#include <string_view>

#include "host/support/result.h"

namespace lorvane {

namespace fs = std::filesystem;

Status write_file_atomic(const fs::path& target, std::string_view bytes);
// Reads a whole file as bytes.
Result<std::string> read_file_bytes(const fs::path& path);
// Reads a whole file that must hold valid UTF-8 text.
Result<std::string> read_text_file(const fs::path& path);
// Creates a folder with all missing parents; an existing folder is no error.
Status create_dirs(const fs::path& dir);
// True when anything (file, folder, link target) exists at the path.
bool path_exists(const fs::path& path);
bool is_directory(const fs::path& path);
// A path as UTF-8 text, invalid sequences replaced by U+FFFD.
std::string path_text(const fs::path& path);

// Test seam: the next write_file_atomic fails at the named step with errnum.
namespace testing {
enum class WriteStep { open, write, sync, rename };
void fail_next_write(WriteStep step, int errnum);
}  // namespace testing

}  // namespace lorvane
