/*
 * Checks that WriteGrants only lets the Host write to the folder and file the writer chose. Each
 * path is checked twice: once as a file target and once as a folder target.
 */
#include "host/commands/write_grants.h"

#include <gtest/gtest.h>

#include "host/tests/test_support.h"

namespace lorvane::commands {
namespace {

using lorvane::testing::TempHome;

// The symlink "escape" points back at home, so a path through it lands outside Exports. A granted
// file passes only as a file. The granted folder and anything under it pass both checks. A "..",
// the symlink, the look-alike prefix "ExportsX", home itself, a system path and the empty path all
// fail.
TEST(write_grants, only_chosen_destinations_are_writable) {
  TempHome home;
  const auto h = home.home();
  std::filesystem::create_directories(h / "Exports");
  std::filesystem::create_directory_symlink(h, h / "Exports" / "escape");
  WriteGrants grants;
  grants.grant_folder(h / "Exports");
  grants.grant_file(h / "Novel.docx");

  const struct {
    std::filesystem::path path;
    bool file, folder;
  } cases[] = {
      {h / "Novel.docx", true, false},
      {h / "Exports", true, true},
      {h / "Exports" / "Book" / "ch1.md", true, true},
      {h / "Exports" / ".." / "secret.md", false, false},
      {h / "Exports" / "escape" / "secret.md", false, false},
      {h / "ExportsX" / "a.md", false, false},
      {h / "Other.docx", false, false},
      {h, false, false},
      {"/etc/passwd", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(grants.allows_file(c.path), c.file) << c.path;
    EXPECT_EQ(grants.allows_folder(c.path), c.folder) << c.path;
  }
  // A fresh WriteGrants with nothing granted allows nothing.
  EXPECT_FALSE(WriteGrants().allows_file(h / "Novel.docx"));
}

}  // namespace
}  // namespace lorvane::commands
