// Profile, storage root, configuration file and the start-up sequence.
#include <gtest/gtest.h>

#include "db/sql_bridge.h"
#include "host/startup/app_config.h"
#include "host/startup/profile.h"
#include "host/startup/startup_sequence.h"
#include "host/startup/storage_root.h"
#include "host/tests/test_support.h"

namespace lorvane::startup {
namespace {

using lorvane::testing::read_all;
using lorvane::testing::TempHome;
using lorvane::testing::write_all;

// Each case sets the profile environment value through TempHome and reads current_profile back.
// Unset, empty, or input that reduces to nothing gives "default". Letter case is kept, so
// "Default" stays "Default". Other characters are dropped rather than replaced: "my test" becomes
// "mytest" and "a-b_c!" becomes "a-b_c".
TEST(profile, reduced_to_ascii_letters_digits_hyphen_underscore) {
  TempHome home;
  // The multi-byte sequences around "t" are dropped one by one, leaving "t". The single \xff byte
  // instead makes the whole value fall back to "default" rather than "bad".
  const struct {
    std::optional<std::string> env;
    std::string profile;
  } cases[] = {
      {std::nullopt, "default"}, {"", "default"},       {"...", "default"},
      {"  ", "default"},         {"my test", "mytest"}, {"Demo 1", "Demo1"},
      {"Default", "Default"},    {"a-b_c!", "a-b_c"},   {"\xC3\xA9t\xC3\xA9", "t"},
      {"bad\xff", "default"},
  };
  for (const auto& c : cases) {
    home.set_profile(c.env);
    // The streamed text labels a failing case with its input, and "<unset>" stands for the nullopt
    // case.
    EXPECT_EQ(current_profile(), c.profile) << c.env.value_or("<unset>");
  }
}

TEST(storage_root, default_folder_and_profile_folder) {
  TempHome home;
  // With no profile the root is TempHome's root itself. A profile adds a subfolder named "_" plus
  // the reduced name, so "my test" gives "_mytest", and projects_path is that folder plus
  // "projects".
  EXPECT_EQ(lorvane_root(), home.root());
  home.set_profile("my test");
  EXPECT_EQ(lorvane_root(), home.root() / "_mytest");
  const StorageInfo info = build_storage_info();
  EXPECT_EQ(info.path, (home.root() / "_mytest").string());
  EXPECT_EQ(info.projects_path, (home.root() / "_mytest" / "projects").string());
  // is_custom stays false because no config file was written in this test.
  EXPECT_FALSE(info.is_custom);
}

// The input is trimmed, then one trailing "projects" component is removed, with or without a final
// slash, so "  /Volumes/Sync/Writing/projects  " gives "/Volumes/Sync/Writing". "/projects", bare
// "projects" and "projectsX" are returned unchanged, and blank input yields nullopt.
TEST(storage_root, normalize_root_path) {
  const struct {
    std::string in;
    std::optional<std::string> out;
  } cases[] = {
      {"  /Volumes/Sync/Writing/projects  ", "/Volumes/Sync/Writing"},
      {"/Volumes/Sync/Writing/projects/", "/Volumes/Sync/Writing"},
      {"/projects", "/projects"},
      {"projects", "projects"},
      {"/a/b", "/a/b"},
      {"/a/projectsX", "/a/projectsX"},
      {"", std::nullopt},
      {" \t\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(normalize_root_path(c.in), c.out) << c.in;
}

TEST(storage_root, configured_folder_is_used_and_malformed_config_is_ignored) {
  TempHome home;
  const auto config = home.data_home() / "Lorvane" / "config.json";
  const std::string custom = (home.home() / "Writing").string();
  // The config sits at data_home()/Lorvane/config.json. Its root_path is normalized the same way,
  // so the padded ".../Writing/projects " resolves to ".../Writing", and the extra "other" key is
  // ignored.
  write_all(config, "{\"root_path\": \"  " + custom + "/projects \", \"other\": 1}");
  EXPECT_EQ(lorvane_root(), custom);
  EXPECT_TRUE(build_storage_info().is_custom);

  // Each bad config (not JSON, not an object, a numeric, blank or null root_path, or raw \xff\xfe
  // bytes) makes lorvane_root fall back to the default root instead of failing, and is_custom
  // reports false.
  for (const std::string bad : {"not json", "[1]", "{\"root_path\": 3}", "{\"root_path\": \"   \"}",
                                "{\"root_path\": null}", "\xff\xfe"}) {
    write_all(config, bad);
    EXPECT_EQ(lorvane_root(), home.root()) << bad;
    EXPECT_FALSE(build_storage_info().is_custom) << bad;
  }
}

TEST(storage_root, set_storage_path_writes_config_and_creates_folder) {
  TempHome home;
  const auto config = home.data_home() / "Lorvane" / "config.json";
  const auto chosen = home.home() / "Sync" / "Writing";

  // A path ending in "projects" is stored as its parent. That folder is created on the spot, and
  // the config is rewritten pretty-printed with two-space indent and only the root_path key.
  auto info = set_storage_path((chosen / "projects").string());
  ASSERT_TRUE(info.ok()) << info.error();
  EXPECT_EQ(info->path, chosen.string());
  EXPECT_TRUE(info->is_custom);
  EXPECT_TRUE(std::filesystem::is_directory(chosen));
  EXPECT_EQ(read_all(config), "{\n  \"root_path\": \"" + chosen.string() + "\"\n}");

  // Resetting writes root_path as JSON null rather than removing the file, and the reported path
  // returns to the default root.
  info = set_storage_path(std::nullopt);
  ASSERT_TRUE(info.ok());
  EXPECT_FALSE(info->is_custom);
  EXPECT_EQ(info->path, home.root().string());
  EXPECT_EQ(read_all(config), "{\n  \"root_path\": null\n}");
}

TEST(storage_root, set_storage_path_refusals_leave_config_unchanged) {
  TempHome home;
  const auto config = home.data_home() / "Lorvane" / "config.json";
  write_all(config, "{\"root_path\": null}");
  write_all(home.home() / "file", "x");
  const std::string target = (home.home() / "file" / "sub").string();
  // The target lies below a regular file, so it cannot be created. The call fails with the OS
  // error text and the previously written config stays byte-for-byte the same.
  auto info = set_storage_path(target);
  ASSERT_FALSE(info.ok());
  EXPECT_EQ(info.error(), "could not use " + target + ": Not a directory (os error 20)");
  EXPECT_EQ(read_all(config), "{\"root_path\": null}");

  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  // With both XDG_DATA_HOME and HOME removed, the config folder cannot be resolved, so even a
  // reset to the default is refused.
  info = set_storage_path(std::nullopt);
  ASSERT_FALSE(info.ok());
  EXPECT_EQ(info.error(), "could not resolve config dir");
}

TEST(startup_sequence, first_start_of_default_profile) {
  TempHome home;
  std::vector<std::string> log;
  db::SqlBridge sql;
  // The logger lambda collects every line run_startup reports, so the exact sequence of actions
  // can be compared afterwards.
  auto state = run_startup(sql, [&](const std::string& line) { log.push_back(line); });
  ASSERT_TRUE(state.ok()) << state.error();
  // A fresh home with no projects gets a "Default" project with the whole folder tree below,
  // including the nested compendium kinds.
  const auto project = home.root() / "projects" / "Default";
  for (const char* sub : {"scenes", "vignettes", "clusters", "journal", "backstory", "freewrite",
                          "manuscript", "compendium/characters", "compendium/places",
                          "compendium/things", "compendium/backstory", "compendium/freewrite"})
    EXPECT_TRUE(std::filesystem::is_directory(project / sub)) << sub;
  // The outline file holds only the project name in quotes and an empty beats list.
  EXPECT_EQ(read_all(project / "outline.yaml"), "name: \"Default\"\nbeats: []\n");
  EXPECT_TRUE(std::filesystem::is_directory(home.root() / "templates"));
  const auto db = home.data_home() / "Lorvane" / "lorvane.db";
  // The database lives under data_home()/Lorvane, not under the storage root, and db_url is its
  // path prefixed with "sqlite:".
  EXPECT_EQ(state->db_url, "sqlite:" + db.string());
  EXPECT_EQ(log,
            (std::vector<std::string>{"created Default project", "db: \"" + db.string() + "\""}));

  // A second start changes nothing and creates no second project.
  log.clear();
  ASSERT_TRUE(run_startup(sql, [&](const std::string& line) { log.push_back(line); }).ok());
  // Only the db line is logged on the second run, so project creation depends on finding no
  // project, not on a first-run flag.
  EXPECT_EQ(log, (std::vector<std::string>{"db: \"" + db.string() + "\""}));
}

TEST(startup_sequence, default_project_only_when_no_project_folder_exists) {
  TempHome home;
  db::SqlBridge sql;
  // A stray file under projects is not a project folder, so Default is still created beside it.
  write_all(home.root() / "projects" / "stray.txt", "not a project");
  ASSERT_TRUE(run_startup(sql, [](const std::string&) {}).ok());
  EXPECT_TRUE(std::filesystem::is_directory(home.root() / "projects" / "Default"));

  TempHome other;
  std::filesystem::create_directories(other.root() / "projects" / "Novel");
  ASSERT_TRUE(run_startup(sql, [](const std::string&) {}).ok());
  // With the second TempHome, whose projects folder already holds Novel, no Default project is
  // added.
  EXPECT_FALSE(std::filesystem::exists(other.root() / "projects" / "Default"));
}

TEST(startup_sequence, non_default_profile_logs_and_skips_default_project) {
  TempHome home;
  home.set_profile("demo");
  std::vector<std::string> log;
  db::SqlBridge sql;
  write_all(home.root() / "_demo" / "content" / "old.md", "x");
  // Under profile "demo", the run first logs the active profile and its folder.
  auto state = run_startup(sql, [&](const std::string& line) { log.push_back(line); });
  ASSERT_TRUE(state.ok());
  // The database also moves into a "_demo" subfolder of data_home()/Lorvane.
  const auto db = home.data_home() / "Lorvane" / "_demo" / "lorvane.db";
  EXPECT_EQ(log, (std::vector<std::string>{
                     "active profile: demo → \"" + (home.root() / "_demo").string() + "\"",
                     "db: \"" + db.string() + "\""}));
  // The profile's projects folder is created but left empty, so no Default project is made for a
  // non-default profile.
  EXPECT_TRUE(std::filesystem::is_empty(home.root() / "_demo" / "projects"));
  EXPECT_TRUE(std::filesystem::exists(home.root() / "_demo" / "content"));  // only moved on default
}

TEST(startup_sequence, legacy_content_is_moved_aside_each_time_it_appears) {
  TempHome home;
  db::SqlBridge sql;
  write_all(home.root() / "content" / "old.md", "old");
  std::vector<std::string> log;
  ASSERT_TRUE(run_startup(sql, [&](const std::string& line) { log.push_back(line); }).ok());
  // A content folder at the default root is renamed to a hidden sibling whose name starts with
  // ".legacy-content-", so exactly one such folder exists and it keeps the old files.
  EXPECT_FALSE(std::filesystem::exists(home.root() / "content"));
  std::vector<std::filesystem::path> moved;
  for (const auto& e : std::filesystem::directory_iterator(home.root()))
    if (e.path().filename().string().starts_with(".legacy-content-")) moved.push_back(e.path());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(read_all(moved[0] / "old.md"), "old");
  // The move is logged before anything else, with the new path quoted.
  EXPECT_EQ(log.at(0), "moved legacy content/ → \"" + moved[0].string() + "\"");
}

TEST(startup_sequence, unusable_storage_root_is_fatal) {
  TempHome home;
  // A regular file sits where the root folder belongs, so directory creation fails. run_startup
  // reports this as an error with a fixed prefix rather than throwing.
  write_all(home.root(), "a file where the folder should be");
  db::SqlBridge sql;
  auto state = run_startup(sql, [](const std::string&) {});
  ASSERT_FALSE(state.ok());
  EXPECT_TRUE(state.error().starts_with("can't create Lorvane directories: ")) << state.error();
}

}  // namespace
}  // namespace lorvane::startup
