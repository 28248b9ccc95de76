/*
 * Tests exporting a project to a plain folder. Scenes listed in the manifest are copied byte for
 * byte into Manuscript under "<number> <title>.md". Compendium entries go to
 * Compendium/<Kind>/<title>.md. Manifest entries with no source file, a malformed id or an
 * unusable slug are skipped without error, and existing files at the destination are kept unless
 * overwritten. An invalid project name is refused before anything is created, and export stops at
 * the first copy that fails.
 */
#include "host/store/folder_export.h"

#include <gtest/gtest.h>

#include "host/store/compendium.h"
#include "host/store/scenes.h"
#include "host/tests/test_support.h"

namespace lorvane::store {
namespace {

namespace fs = std::filesystem;

using lorvane::testing::read_all;
using lorvane::testing::TempHome;
using lorvane::testing::write_all;

// The ids have the accepted shape. kNoFile is never saved, so it tests a manifest entry whose
// scene file does not exist.
constexpr const char* kA = "00000000-0000-0000-0000-00000000000a";
constexpr const char* kB = "00000000-0000-0000-0000-00000000000b";
constexpr const char* kNoFile = "00000000-0000-0000-0000-00000000000f";

// Lists every path under dir, relative to it and sorted, so comparisons do not depend on directory
// iteration order.
std::vector<std::string> tree(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    out.push_back(e.path().lexically_relative(dir).string());
  std::sort(out.begin(), out.end());
  return out;
}

// A name is the trimmed number, a space, the cleaned title and ".md". For example "?" and a
// trailing "." are dropped, "/" splits words with single spaces ("1/2" gives "1 2"), and an empty
// or all-dot title becomes "untitled". The number ".." is kept, and an empty number leaves the
// leading space.
TEST(folder_export, scene_file_names_come_from_number_and_title) {
  const struct {
    std::string wbs, title, name;
  } cases[] = {
      {"2.1.3", "The Return?", "2.1.3 The Return.md"},
      {" 1.1 ", "Dr. Who.", "1.1 Dr. Who.md"},
      {"1/2", "a / b", "1 2 a b.md"},
      {"..", "..", ".. untitled.md"},
      {"", "", " untitled.md"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(exported_scene_file_name(c.wbs, c.title), c.name) << c.wbs << "|" << c.title;
}

TEST(folder_export, copies_manifest_files_byte_for_byte_and_nothing_else) {
  TempHome home;
  ASSERT_TRUE(save_scene("Novel", kA, "Scene A\n").ok());
  ASSERT_TRUE(save_scene("Novel", kB, "Scene B").ok());
  ASSERT_TRUE(save_compendium("Novel", "characters", "ann", "---\nname: Ann\n---\nSpy.").ok());
  ASSERT_TRUE(save_compendium("Novel", "places", "mill", "Mill").ok());
  write_all(home.root() / "projects" / "Novel" / "outline.yaml", "beats: []");

  const fs::path dest = home.home() / "out" / "deep";
  ExportManifest manifest;
  // kNoFile has no scene file and "not-an-id" is not a valid id, so neither is written. kB and
  // then kA both map to "1.1.4 Twice.md", so three copies are counted but only two files remain.
  manifest.scenes = {{kA, "1.1.1", "Opening: Rain"},
                     {kNoFile, "1.1.2", "Unwritten"},
                     {"not-an-id", "1.1.3", "Bad id"},
                     {kB, "1.1.4", "Twice"},
                     {kA, "1.1.4", "Twice"}};
  // "Ann / Spy" becomes "Ann Spy" and an empty title becomes "untitled". The last three entries
  // produce no file. Kinds are capitalised for their folder names.
  manifest.compendium = {{"characters", "ann", "Ann / Spy"},
                         {"places", "mill?", ""},
                         {"vehicles", "car", "Car"},
                         {"things", "...", "Dots"},
                         {"things", "missing", "Missing"}};
  auto result = export_project_folder("Novel", dest.string(), manifest);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->scenes_written, 3u);  // the duplicate name counts twice
  EXPECT_EQ(result->compendium_written, 2u);
  EXPECT_EQ(result->dest, dest.string());
  const std::vector<std::string> want = {"Compendium",
                                         "Compendium/Characters",
                                         "Compendium/Characters/Ann Spy.md",
                                         "Compendium/Places",
                                         "Compendium/Places/untitled.md",
                                         "Manuscript",
                                         "Manuscript/1.1.1 Opening Rain.md",
                                         "Manuscript/1.1.4 Twice.md"};
  // Folders appear only for kinds that had an entry written, so neither Things nor Vehicles
  // exists.
  EXPECT_EQ(tree(dest), want);
  EXPECT_EQ(read_all(dest / "Manuscript" / "1.1.1 Opening Rain.md"), "Scene A\n");
  EXPECT_EQ(read_all(dest / "Manuscript" / "1.1.4 Twice.md"), "Scene A\n");  // the later one wins
  EXPECT_EQ(read_all(dest / "Compendium" / "Characters" / "Ann Spy.md"),
            "---\nname: Ann\n---\nSpy.");
}

// An existing destination is reused: an unrelated file stays, and a file with an exported name is
// overwritten. The manifest braces are {scenes, compendium}.
TEST(folder_export, existing_destination_keeps_its_other_files) {
  TempHome home;
  ASSERT_TRUE(save_scene("Novel", kA, "new").ok());
  const fs::path dest = home.home() / "out";
  write_all(dest / "keep.txt", "mine");
  write_all(dest / "Manuscript" / "1 A.md", "old");
  auto result = export_project_folder("Novel", dest.string(), {{{kA, "1", "A"}}, {}});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(read_all(dest / "keep.txt"), "mine");
  EXPECT_EQ(read_all(dest / "Manuscript" / "1 A.md"), "new");
}

// "../" is refused and the destination is not created. For a project with no files, only an empty
// Manuscript folder is made, and reading the project does not create its folder.
TEST(folder_export, invalid_project_is_refused_before_writing) {
  TempHome home;
  const fs::path dest = home.home() / "out";
  EXPECT_EQ(export_project_folder("../", dest.string(), {}).error(), "invalid project name");
  EXPECT_FALSE(fs::exists(dest));
  // A project without files exports an empty manuscript and creates no project.
  auto result =
      export_project_folder("Ghost", dest.string(), {{{kA, "1", "A"}}, {{"places", "x", "X"}}});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->scenes_written + result->compendium_written, 0u);
  EXPECT_EQ(tree(dest), std::vector<std::string>{"Manuscript"});
  EXPECT_FALSE(fs::exists(home.root() / "projects" / "Ghost"));
}

// A folder sitting where "2 B.md" must go makes the second copy fail. The first scene, copied
// earlier, stays in place.
TEST(folder_export, stops_at_the_first_failed_copy) {
  TempHome home;
  ASSERT_TRUE(save_scene("Novel", kA, "a").ok());
  ASSERT_TRUE(save_scene("Novel", kB, "b").ok());
  const fs::path dest = home.home() / "out";
  fs::create_directories(dest / "Manuscript" / "2 B.md");  // a folder where the copy must go
  auto result =
      export_project_folder("Novel", dest.string(), {{{kA, "1", "A"}, {kB, "2", "B"}}, {}});
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(read_all(dest / "Manuscript" / "1 A.md"), "a");
}

}  // namespace
}  // namespace lorvane::store
