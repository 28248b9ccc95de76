/*
 * Tests project folder operations under the storage root. Projects are listed as real subfolders
 * in byte order. Creation sanitizes the name and validates the outline first. Deletion also
 * succeeds for a missing project. Archiving moves the folder to _archived or the Desktop under
 * "<name>-<suffix>", and wiping empties projects only on a non-default profile.
 */
#include "host/store/projects.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "host/startup/storage_root.h"
#include "host/store/scenes.h"
#include "host/tests/test_support.h"

namespace lorvane::store {
namespace {

namespace fs = std::filesystem;

using lorvane::testing::read_all;
using lorvane::testing::TempHome;
using lorvane::testing::write_all;

// Returns the sorted file names directly inside dir, one level deep.
std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Listing works before any projects folder exists. A plain file and a symlink to a folder are left
// out, and hidden folders are kept. Byte order puts '.' before uppercase and uppercase before
// lowercase, so "B" and "Default" come before "a".
TEST(projects, list_takes_real_folders_in_byte_order) {
  TempHome home;
  EXPECT_TRUE(list_projects()->empty());
  const fs::path projects = home.root() / "projects";
  for (const char* name : {"B", "a", "Default", ".hidden"}) fs::create_directories(projects / name);
  write_all(projects / "notes.txt", "");
  fs::create_directory_symlink(projects / "B", projects / "link-to-B");
  const std::vector<std::string> want = {".hidden", "B", "Default", "a"};
  EXPECT_EQ(*list_projects(), want);
}

// The name is sanitized to "My Book", and the folder holds only outline.yaml and scenes. A second
// create with the same name is refused and leaves the first outline unchanged.
TEST(projects, create_makes_scenes_and_outline_only) {
  TempHome home;
  ASSERT_TRUE(create_project("My Book!", "name: \"My Book\"\nbeats: []\n").ok());
  const fs::path folder = home.root() / "projects" / "My Book";
  EXPECT_EQ(entries(folder), (std::vector<std::string>{"outline.yaml", "scenes"}));
  EXPECT_EQ(read_all(folder / "outline.yaml"), "name: \"My Book\"\nbeats: []\n");
  EXPECT_EQ(create_project("My Book", "beats: []").error(), "project 'My Book' already exists");
  EXPECT_EQ(read_all(folder / "outline.yaml"), "name: \"My Book\"\nbeats: []\n");
}

// Every refusal happens before anything is written, so even the storage root is never created.
TEST(projects, create_refusals_leave_nothing_behind) {
  TempHome home;
  EXPECT_EQ(create_project("***", "").error(), "invalid project name");
  EXPECT_TRUE(create_project("Book", "a: [").error().starts_with("invalid yaml: "));
  EXPECT_TRUE(create_project("Book", "").error().starts_with("invalid yaml: "));
  EXPECT_FALSE(fs::exists(home.root()));
}

// Removal is recursive and includes hidden folders such as .lorvane. A missing project is not an
// error, and "/" sanitizes to an empty, invalid name.
TEST(projects, delete_removes_everything_and_accepts_a_missing_project) {
  TempHome home;
  ASSERT_TRUE(create_project("Book", "beats: []").ok());
  ASSERT_TRUE(save_scene("Book", "123e4567-e89b-12d3-a456-426614174000", "text").ok());
  write_all(home.root() / "projects" / "Book" / ".lorvane" / "snapshots" / "x.md", "");
  EXPECT_TRUE(delete_project("Book").ok());
  EXPECT_FALSE(fs::exists(home.root() / "projects" / "Book"));
  EXPECT_TRUE(delete_project("Never Was").ok());
  EXPECT_EQ(delete_project("/").error(), "invalid project name");
}

// The target is root/_archived/<name>-<suffix>. A second archive finds no project. Once the folder
// is recreated by hand, the same suffix collides with the existing target and the project stays
// where it is.
TEST(projects, archive_moves_the_folder_once) {
  TempHome home;
  ASSERT_TRUE(create_project("Book", "beats: []").ok());
  const fs::path projects = home.root() / "projects";
  const fs::path target = home.root() / "_archived" / "Book-20240102-030405";
  EXPECT_EQ(*archive_project("Book", false, "20240102-030405"), target.string());
  EXPECT_TRUE(fs::exists(target / "outline.yaml"));
  EXPECT_FALSE(fs::exists(projects / "Book"));
  EXPECT_EQ(archive_project("Book", false, "20240102-030405").error(), "project 'Book' not found");
  // Moved back by hand, the same suffix now collides.
  fs::create_directories(projects / "Book");
  EXPECT_EQ(archive_project("Book", false, "20240102-030405").error(),
            "archive target '" + target.string() + "' already exists");
  EXPECT_TRUE(fs::exists(projects / "Book"));
}

// Separators and ':' in the suffix become spaces and the control character is dropped.
// "/../../x:y\z" then yields " .. .. x y z", so the target stays directly inside _archived.
TEST(projects, archive_suffix_cannot_add_folders) {
  TempHome home;
  ASSERT_TRUE(create_project("Book", "beats: []").ok());
  auto dest = archive_project("Book", false, "/../../x:y\\z\x01");
  ASSERT_TRUE(dest.ok()) << dest.error();
  EXPECT_EQ(fs::path(*dest).parent_path(), home.root() / "_archived");
  EXPECT_EQ(fs::path(*dest).filename(), "Book- .. .. x y z");
}

// A Desktop archive goes to HOME/Desktop/lorvane-<name>-<suffix>. That path is not created, so
// without the Desktop folder the move fails, and _archived is never used.
TEST(projects, archive_to_desktop_uses_home) {
  TempHome home;
  ASSERT_TRUE(create_project("Book", "beats: []").ok());
  // Without a Desktop folder the move fails and the project stays.
  EXPECT_FALSE(archive_project("Book", true, "s").ok());
  EXPECT_TRUE(fs::exists(home.root() / "projects" / "Book"));
  fs::create_directories(home.home() / "Desktop");
  EXPECT_EQ(*archive_project("Book", true, "s"),
            (home.home() / "Desktop" / "lorvane-Book-s").string());
  EXPECT_FALSE(fs::exists(home.root() / "_archived"));
}

TEST(projects, archive_to_desktop_without_home_is_refused) {
  TempHome home;
  // The storage root lives in the configured folder; only the Desktop needs HOME.
  ASSERT_TRUE(startup::set_storage_path(home.root().string()).ok());
  ASSERT_TRUE(create_project("Book", "beats: []").ok());
  // HOME is saved and restored straight after each archive call, before the check, so a failed
  // expectation cannot leave it changed. An unset HOME and an empty HOME give the same error.
  const std::string saved = std::getenv("HOME");
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    value ? ::setenv("HOME", value, 1) : ::unsetenv("HOME");
    const auto result = archive_project("Book", true, "s");
    ::setenv("HOME", saved.c_str(), 1);
    EXPECT_EQ(result.error(), "could not determine the home folder: HOME is not set");
  }
}

// The default profile is refused before anything is touched. Under profile "demo" the root is
// _demo, and wiping empties projects but keeps the folder itself and the templates beside it.
TEST(projects, wipe_refuses_the_default_profile_and_empties_projects_otherwise) {
  TempHome home;
  EXPECT_EQ(wipe_demo_files().error(), "refusing to wipe files on the default profile");
  home.set_profile("demo");
  ASSERT_TRUE(create_project("Book", "beats: []").ok());
  const fs::path root = home.root() / "_demo";
  write_all(root / "templates" / "mine.yaml", "name: x\n");
  ASSERT_TRUE(fs::exists(root / "projects" / "Book"));
  EXPECT_TRUE(wipe_demo_files().ok());
  EXPECT_TRUE(fs::is_directory(root / "projects"));
  EXPECT_TRUE(fs::is_empty(root / "projects"));
  EXPECT_TRUE(fs::exists(root / "templates" / "mine.yaml"));
}

}  // namespace
}  // namespace lorvane::store
