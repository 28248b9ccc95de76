/*
 * Prepares the storage root on disk at start-up. ensure_dirs creates projects/ and templates/ and
 * writes any missing built-in templates. move_legacy_content sets an old content/ folder aside
 * under a name with a timestamp, and create_default_project_if_none seeds a Default project. Only
 * ensure_dirs reports failure; the other two log the problem and return, so a failure there never
 * stops start-up.
 */
#include "host/startup/folders.h"

#include <chrono>

#include "host/startup/storage_root.h"
#include "host/store/builtin_templates.h"
#include "host/store/project_paths.h"
#include "host/support/files.h"
#include "host/support/os_error.h"
#include "host/support/utf8.h"

namespace lorvane::startup {
namespace fs = std::filesystem;

Result<fs::path> ensure_dirs() {
  const fs::path root = lorvane_root();
  if (auto made = create_dirs(root / "projects"); !made) return std::move(made).take_error();
  const fs::path templates = root / "templates";
  if (auto made = create_dirs(templates); !made) return std::move(made).take_error();
  for (const store::BuiltinTemplate& t : store::builtin_templates()) {
    const fs::path file = templates / (std::string(t.id) + ".yaml");
    // A template the writer edited is theirs; only a missing one is written.
    std::error_code ec;
    // An error while checking existence also skips the template, so an entry whose state cannot be
    // read is never written over.
    if (fs::exists(file, ec) || ec) continue;
    if (auto written = write_file_atomic(file, t.text); !written)
      return std::move(written).take_error();
  }
  return root;
}

void move_legacy_content(const fs::path& root, const LogSink& log) {
  const fs::path content = root / "content";
  std::error_code ec;
  if (!fs::exists(content, ec)) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Clamped at zero, so a clock set before the epoch still gives a non-negative suffix for the
  // name.
  const long long seconds =
      std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(now).count());
  const fs::path moved = root / (".legacy-content-" + std::to_string(seconds));
  fs::rename(content, moved, ec);
  if (ec) {
    log("could not move legacy content/: " + os_error_text(ec));
  } else {
    log("moved legacy content/ → " + quoted_text(path_text(moved)));
  }
}

void create_default_project_if_none(const fs::path& root, const LogSink& log) {
  const fs::path projects = root / "projects";
  std::error_code ec;
  fs::directory_iterator it(projects, ec);
  if (!ec) {
    for (; it != fs::directory_iterator(); it.increment(ec)) {
      if (ec) break;
      std::error_code type_ec;
      // Any subfolder counts as an existing project, whatever its name; plain files do not. A
      // listing error, or a projects folder that cannot be opened, ends the scan and falls through
      // to creating Default.
      if (it->is_directory(type_ec)) return;
    }
  }
  const fs::path folder = projects / "Default";
  if (auto made = store::create_project_layout(folder); !made) {
    log("could not create Default project subdir: " + made.error());
    return;
  }
  if (auto written = write_file_atomic(folder / "outline.yaml", "name: \"Default\"\nbeats: []\n");
      !written) {
    log("could not write Default outline.yaml: " + written.error());
    return;
  }
  log("created Default project");
}

}  // namespace lorvane::startup
