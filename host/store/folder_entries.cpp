/*
 * Lists one folder's entries for the store. A private walker drives
 * std::filesystem::directory_iterator with error codes instead of exceptions. Each of the two
 * public readers filters what the walker yields: one keeps entries by extension as stem and path
 * pairs, the other keeps the names of real sub-folders. Entries whose names are not valid UTF-8
 * are left out without an error.
 */
#include "host/store/folder_entries.h"

#include "host/support/os_error.h"
#include "host/support/utf8.h"

namespace lorvane::store {
namespace fs = std::filesystem;
namespace {

// Calls fn(entry) for every entry of dir; stops at the first read failure.
template <class Fn>
Status for_each_entry(const fs::path& dir, Fn&& fn) {
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return error(os_error_text(ec));
  // The check after the loop reports a failure met while advancing; entries visited before it have
  // already been passed to fn.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    fn(*it);
  }
  if (ec) return error(os_error_text(ec));
  return {};
}

}  // namespace

Result<std::vector<NamedEntry>> entries_with_extension(const fs::path& dir,
                                                       std::string_view extension,
                                                       ReadFailure on_failure) {
  std::vector<NamedEntry> out;
  Status read = for_each_entry(dir, [&](const fs::directory_entry& entry) {
    const fs::path& path = entry.path();
    // native() compares the raw extension bytes, so ".MD" does not match ".md", and "notes.md.bak"
    // has the extension ".bak".
    if (path.extension().native() != extension) return;
    std::string stem = path.stem().native();
    if (!is_valid_utf8(stem)) return;
    out.push_back({std::move(stem), path});
  });
  // With skip, a read failure still returns whatever was collected, possibly nothing; with fail,
  // the partial list is dropped.
  if (!read && on_failure == ReadFailure::fail) return std::move(read).take_error();
  return out;
}

Result<std::vector<std::string>> subfolder_names(const fs::path& dir) {
  std::vector<std::string> out;
  Status read = for_each_entry(dir, [&](const fs::directory_entry& entry) {
    std::error_code ec;
    // symlink_status: a link to a folder is not a project.
    const fs::file_status status = entry.symlink_status(ec);
    if (ec || !fs::is_directory(status)) return;
    std::string name = entry.path().filename().native();
    if (is_valid_utf8(name)) out.push_back(std::move(name));
  });
  if (!read) return std::move(read).take_error();
  return out;
}

}  // namespace lorvane::store
