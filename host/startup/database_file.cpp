#include "host/startup/database_file.h"

#include "host/startup/app_config.h"
#include "host/startup/profile.h"
#include "host/startup/storage_root.h"
#include "host/support/files.h"
#include "host/support/os_error.h"
#include "host/support/utf8.h"

namespace lorvane::startup {
namespace fs = std::filesystem;
namespace {

fs::path database_folder() {
  const auto support = app_support_dir();
  fs::path folder = support ? *support : fs::path(home_folder()) / ".lorvane";
  folder /= "Lorvane";
  const std::string profile = current_profile();
  if (!is_default_profile(profile)) folder /= profile_folder(profile);
  return folder;
}

// Copies to a temporary name beside the target, then renames it into place,
// so an interrupted copy never leaves a truncated file under the real name.
std::error_code copy_into_place(const fs::path& from, const fs::path& to) {
  const fs::path tmp = to.parent_path() / ("." + to.filename().string() + ".takeover");
  std::error_code ec;
  fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(tmp, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
  }
  return ec;
}

void take_over_legacy_database(const fs::path& file, const LogSink& log) {
  const fs::path legacy = lorvane_root() / "data" / "lorvane.db";
  std::error_code ec;
  if (!fs::exists(legacy, ec)) return;
  log("migrating db from legacy location:\n  " + quoted_text(path_text(legacy)) + "\n  → " +
      quoted_text(path_text(file)));
  // The companions go first and the database last: its appearance is what
  // marks the take-over as done. A stale companion with no legacy counterpart
  // is removed, or SQLite would replay its frames onto the copied database.
  for (const char* companion : {"lorvane.db-wal", "lorvane.db-shm"}) {
    const fs::path from = legacy.parent_path() / companion;
    const fs::path to = file.parent_path() / companion;
    std::error_code companion_ec;
    if (fs::exists(from, companion_ec)) {
      (void)copy_into_place(from, to);
    } else {
      fs::remove(to, companion_ec);
    }
  }
  if (const std::error_code copy_ec = copy_into_place(legacy, file)) {
    log("db migration failed: " + os_error_text(copy_ec));
    for (const char* companion : {"lorvane.db-wal", "lorvane.db-shm"}) {
      std::error_code ignored;
      fs::remove(file.parent_path() / companion, ignored);
    }
  }
}

}  // namespace

fs::path db_file(const LogSink& log) {
  const fs::path folder = database_folder();
  (void)create_dirs(folder);  // a failure shows later, when the database is loaded
  const fs::path file = folder / "lorvane.db";
  std::error_code ec;
  if (!fs::exists(file, ec)) take_over_legacy_database(file, log);
  return file;
}

std::string db_url_for(const fs::path& file) {
  return "sqlite:" + path_text(file);
}

}  // namespace lorvane::startup
