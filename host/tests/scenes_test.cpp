/*
 * Exercises the scene store, where save_scene, load_scene and delete_scene take a project name and
 * a scene id and keep each scene as <id>.md under projects/<project>/scenes in the test's root.
 * Both arguments are checked before any disk access. list_scene_docs and load_all_scenes read the
 * whole folder, and delete_scene also clears the scene's snapshot folder under .lorvane.
 * fail_next_write injects an error at one step of the next write, so a failed replace can be shown
 * to leave the old text and no extra file.
 */
#include "host/store/scenes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "host/support/files.h"
#include "host/support/os_error.h"
#include "host/tests/test_support.h"

namespace lorvane::store {
namespace {

namespace fs = std::filesystem;

using lorvane::testing::read_all;
using lorvane::testing::TempHome;
using lorvane::testing::write_all;

constexpr const char* kId = "123e4567-e89b-12d3-a456-426614174000";
// Shows that ids with capital hex digits are accepted as well as lower-case ones.
constexpr const char* kUpperId = "ABCDEF01-2345-6789-ABCD-EF0123456789";

// Mirrors where the store places scenes, so tests can inspect the files directly.
fs::path scenes_folder(const TempHome& home, const std::string& project = "Novel") {
  return home.root() / "projects" / project / "scenes";
}

TEST(scenes, save_then_load_gives_the_bytes_back_unchanged) {
  TempHome home;
  const std::string body = "# Caf\xC3\xA9\n\nShe said ~~no~~ ==yes==.";  // no final line break
  // Saving under "Novel!" and reading under "Novel" reach the same folder, and the body comes back
  // byte for byte with nothing appended.
  ASSERT_TRUE(save_scene("Novel!", kId, body).ok());
  EXPECT_EQ(read_all(scenes_folder(home) / (std::string(kId) + ".md")), body);
  EXPECT_EQ(*load_scene("Novel", kId), body);
  // Only the scenes folder is made: a scene save is not a layout-creating command.
  EXPECT_FALSE(fs::exists(home.root() / "projects" / "Novel" / "journal"));
}

TEST(scenes, load_of_missing_file_is_empty_and_empty_body_makes_empty_file) {
  TempHome home;
  // A missing scene reads as empty text rather than an error, and reading creates no folders.
  EXPECT_EQ(*load_scene("Novel", kId), "");
  EXPECT_FALSE(fs::exists(home.root() / "projects" / "Novel"));
  // An empty body still produces a file, of zero bytes.
  ASSERT_TRUE(save_scene("Novel", kUpperId, "").ok());
  const fs::path file = scenes_folder(home) / (std::string(kUpperId) + ".md");
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::file_size(file), 0u);
}

TEST(scenes, refusals_name_the_first_bad_argument_and_touch_nothing) {
  TempHome home;
  // Each row pairs bad arguments with the expected refusal. The second row has both arguments bad
  // and expects the project error, so the project is checked first. The id rows cover a trailing
  // space, missing dashes, braces and a path that climbs out of the folder.
  const struct {
    std::string project, id, err;
  } cases[] = {
      {"...", kId, "invalid project name"},
      {"", "not-an-id", "invalid project name"},
      {"Novel", std::string(kId) + " ", "invalid scene id"},
      {"Novel", "123e4567e89b12d3a456426614174000", "invalid scene id"},
      {"Novel", "{123e4567-e89b-12d3-a456-42661417400}", "invalid scene id"},
      {"Novel", "../../../../../../../../../../../etc", "invalid scene id"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(load_scene(c.project, c.id).error(), c.err) << c.project << "|" << c.id;
    EXPECT_EQ(save_scene(c.project, c.id, "x").error(), c.err) << c.project << "|" << c.id;
    EXPECT_EQ(delete_scene(c.project, c.id).error(), c.err) << c.project << "|" << c.id;
  }
  // No call, save included, created even the root folder, so every refusal came before any disk
  // access.
  EXPECT_FALSE(fs::exists(home.root()));
}

TEST(scenes, lists_take_only_scene_shaped_md_files) {
  TempHome home;
  const fs::path dir = scenes_folder(home);
  const std::string a = "00000000-0000-0000-0000-00000000000a";
  const std::string b = "00000000-0000-0000-0000-00000000000b";
  const std::string folder_id = "00000000-0000-0000-0000-00000000000c";
  const std::string bad_utf8_id = "00000000-0000-0000-0000-00000000000d";
  // Two spaces and a line break both act as separators, giving three words.
  write_all(dir / (a + ".md"), "one  two\nthree");
  write_all(dir / (b + ".md"), "");
  write_all(dir / (bad_utf8_id + ".md"), "caf\xE9 au lait");
  // A folder whose name has the shape of a scene file.
  fs::create_directories(dir / (folder_id + ".md"));
  // notes.md has no id-shaped stem, and the next two lack an exact .md ending, so none of the
  // three is listed.
  write_all(dir / "notes.md", "not a scene");
  write_all(dir / (a + ".MD"), "wrong extension");
  write_all(dir / (a + ".md.bak"), "backup");

  auto docs = list_scene_docs("Novel");
  ASSERT_TRUE(docs.ok()) << docs.error();
  std::map<std::string, size_t> words;
  for (const auto& d : *docs) words[d.id] = d.words;
  // The folder and the file with invalid text are listed, each with zero words.
  const std::map<std::string, size_t> want = {{a, 3}, {b, 0}, {folder_id, 0}, {bad_utf8_id, 0}};
  EXPECT_EQ(words, want);

  auto bodies = load_all_scenes("Novel");
  ASSERT_TRUE(bodies.ok()) << bodies.error();
  std::map<std::string, std::string> texts;
  for (const auto& s : *bodies) texts[s.id] = s.body;
  // Full loading keeps only readable files, so the folder and the non-UTF-8 file drop out.
  const std::map<std::string, std::string> want_texts = {{a, "one  two\nthree"}, {b, ""}};
  EXPECT_EQ(texts, want_texts);
}

TEST(scenes, lists_of_project_without_scenes_folder_are_empty) {
  TempHome home;
  // A project without a scenes folder lists as empty, and listing does not create it.
  EXPECT_TRUE(list_scene_docs("Nowhere")->empty());
  EXPECT_TRUE(load_all_scenes("Nowhere")->empty());
  EXPECT_FALSE(fs::exists(home.root() / "projects" / "Nowhere"));
  EXPECT_EQ(list_scene_docs("!!").error(), "invalid project name");
  EXPECT_EQ(load_all_scenes("").error(), "invalid project name");
}

TEST(scenes, list_fails_whole_when_scenes_is_not_a_folder) {
  TempHome home;
  // A plain file where the folder belongs makes both listings fail instead of reading as empty.
  write_all(home.root() / "projects" / "Novel" / "scenes", "a file where the folder should be");
  EXPECT_FALSE(list_scene_docs("Novel").ok());
  EXPECT_FALSE(load_all_scenes("Novel").ok());
}

TEST(scenes, load_of_text_that_is_not_utf8_fails) {
  TempHome home;
  write_all(scenes_folder(home) / (std::string(kId) + ".md"), "\xFF\xFE");
  EXPECT_FALSE(load_scene("Novel", kId).ok());
}

TEST(scenes, delete_removes_file_and_snapshots_even_when_file_is_gone) {
  TempHome home;
  const fs::path snaps =
      home.root() / "projects" / "Novel" / ".lorvane" / "snapshots" / "scenes" / kId;
  ASSERT_TRUE(save_scene("Novel", kId, "text").ok());
  // A snapshot is placed in the scene's snapshot folder so the test can see delete remove the
  // whole folder.
  write_all(snaps / "2024-01-01_10-00-00.md", "text");
  ASSERT_TRUE(delete_scene("Novel", kId).ok());
  EXPECT_FALSE(fs::exists(scenes_folder(home) / (std::string(kId) + ".md")));
  EXPECT_FALSE(fs::exists(snaps));

  // The scene file is already gone here, yet delete succeeds and still clears the recreated
  // snapshots.
  write_all(snaps / "2024-01-01_10-00-00.md", "text");
  ASSERT_TRUE(delete_scene("Novel", kId).ok());
  EXPECT_FALSE(fs::exists(snaps));
}

TEST(scenes, delete_refuses_a_folder_named_like_the_scene_and_keeps_snapshots) {
  TempHome home;
  const fs::path snaps =
      home.root() / "projects" / "Novel" / ".lorvane" / "snapshots" / "scenes" / kId;
  // A folder holds the scene's file name, so delete must fail, remove nothing and leave the
  // snapshots in place.
  fs::create_directories(scenes_folder(home) / (std::string(kId) + ".md") / "inner");
  write_all(snaps / "2024-01-01_10-00-00.md", "text");
  EXPECT_FALSE(delete_scene("Novel", kId).ok());
  EXPECT_TRUE(fs::exists(scenes_folder(home) / (std::string(kId) + ".md") / "inner"));
  EXPECT_TRUE(fs::exists(snaps));
}

TEST(scenes, failed_save_keeps_the_previous_text_whole) {
  TempHome home;
  ASSERT_TRUE(save_scene("Novel", kId, "the old text").ok());
  // Each fault makes the next write fail at one step, writing, syncing or renaming into place,
  // with the given errno.
  const struct {
    lorvane::testing::WriteStep step;
    int errnum;
  } faults[] = {{lorvane::testing::WriteStep::write, ENOSPC},
                {lorvane::testing::WriteStep::sync, EIO},
                {lorvane::testing::WriteStep::rename, EACCES}};
  for (const auto& f : faults) {
    lorvane::testing::fail_next_write(f.step, f.errnum);
    const Status saved = save_scene("Novel", kId, "the new text, much longer than the old one");
    // The error returned is the system text for that errno.
    EXPECT_EQ(saved.error(), os_error_text(f.errnum));
    // The new text is longer than the old, so any partial write would show up in the loaded text.
    EXPECT_EQ(*load_scene("Novel", kId), "the old text");
  }
  // No temporary file is left behind to be mistaken for anything.
  EXPECT_EQ(std::distance(fs::directory_iterator(scenes_folder(home)), fs::directory_iterator()),
            1);
}

}  // namespace
}  // namespace lorvane::store
