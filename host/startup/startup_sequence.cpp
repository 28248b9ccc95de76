/*
 * Runs start-up in the order it needs: the folders first, because the root must exist, then the
 * content steps for the profile, then the database file and the registration of its migrations.
 */
#include "host/startup/startup_sequence.h"

#include "db/migrations.h"
#include "host/startup/database_file.h"
#include "host/startup/folders.h"
#include "host/startup/profile.h"
#include "host/support/files.h"
#include "host/support/utf8.h"

namespace lorvane::startup {

Result<StartupState> run_startup(db::SqlBridge& sql, const LogSink& log) {
  auto root = ensure_dirs();
  if (!root) return error("can't create Lorvane directories: " + root.error());

  StartupState state;
  state.root = *root;
  state.profile = current_profile();
  // The legacy content move and the Default project apply only to the default profile; any other
  // profile only logs its root.
  if (is_default_profile(state.profile)) {
    move_legacy_content(state.root, log);
    create_default_project_if_none(state.root, log);
  } else {
    log("active profile: " + state.profile + " → " + quoted_text(path_text(state.root)));
  }

  const auto file = db_file(log);
  state.db_url = db_url_for(file);
  log("db: " + quoted_text(path_text(file)));
  sql.register_migrations(state.db_url, db::activity_migrations());
  return state;
}

}  // namespace lorvane::startup
