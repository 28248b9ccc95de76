/*
 * Records granted files and folders as resolved absolute paths. Later targets are checked after
 * the same resolution, so both sides are compared in one form. A file target passes on an exact
 * match with a granted file, or by lying inside a granted folder.
 */
#include "host/commands/write_grants.h"

#include <algorithm>
#include <system_error>

namespace lorvane::commands {
namespace fs = std::filesystem;
namespace {

// Resolves links and ".." so a granted folder cannot be escaped by spelling.
fs::path resolved(const fs::path& path) {
  std::error_code ec;
  fs::path abs = fs::absolute(path, ec);
  // A path that cannot be made absolute becomes empty. Both checks refuse an empty target, and an
  // empty folder grant never matches.
  if (ec) return {};
  fs::path out = fs::weakly_canonical(abs, ec);
  if (ec) return abs.lexically_normal();
  // weakly_canonical keeps a trailing separator as an empty last element.
  if (!out.empty() && out.filename().empty()) out = out.parent_path();
  return out;
}

// Compares path elements, not characters. So /a/b and /a itself are within /a, but /ab is not
// within /a.
bool is_within(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

}  // namespace

void WriteGrants::grant_file(const fs::path& path) {
  files_.push_back(resolved(path));
}

void WriteGrants::grant_folder(const fs::path& path) {
  folders_.push_back(resolved(path));
}

bool WriteGrants::allows_folder(const fs::path& path) const {
  const fs::path target = resolved(path);
  if (target.empty()) return false;
  return std::any_of(folders_.begin(), folders_.end(),
                     [&](const fs::path& f) { return !f.empty() && is_within(target, f); });
}

bool WriteGrants::allows_file(const fs::path& path) const {
  const fs::path target = resolved(path);
  if (target.empty()) return false;
  if (std::find(files_.begin(), files_.end(), target) != files_.end()) return true;
  return allows_folder(target);
}

}  // namespace lorvane::commands
