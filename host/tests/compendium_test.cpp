/*
 * Tests the compendium store on a temporary home. It covers reading name and tagline from front
 * matter, listing and sorting entries, slug sanitising on save, load and delete, and the order in
 * which arguments are refused. As the expected paths show, entries live at
 * projects/<project>/compendium/<kind>/<slug>.md and snapshots under the project's
 * .lorvane/snapshots folder.
 */
#include "host/store/compendium.h"

#include <gtest/gtest.h>

#include <set>

#include "host/store/front_matter.h"
#include "host/tests/test_support.h"

namespace lorvane::store {
namespace {

namespace fs = std::filesystem;

using lorvane::testing::read_all;
using lorvane::testing::TempHome;
using lorvane::testing::write_all;

TEST(compendium, front_matter_gives_name_and_tagline) {
  const std::optional<std::string> none;
  // Each case pairs a text with the expected name and tagline; none means the key was not read.
  // The cases show that nested double then single quotes are both stripped while escapes stay as
  // written. They also show that the last duplicate key wins, that CRLF and leading byte-order
  // marks are accepted, and that values are trimmed and indented keys read. Keys match only in
  // lower case with no space before the colon, and nothing is read without both delimiter lines.
  const struct {
    std::string text;
    std::optional<std::string> name, tagline;
  } cases[] = {
      {"---\nname: Ann\ntagline: A spy\n---\nBody", "Ann", "A spy"},
      {"---\nname: \"Ann\"\n---\n", "Ann", none},
      {"---\nname: 'Ann'\n---\n", "Ann", none},
      {"---\nname: \"'Ann'\"\n---\n", "Ann", none},
      {"---\nname:\n---\n", "", none},
      {"---\nname: First\nname: Second\n---\n", "Second", none},
      {"---\r\nname: Ann\r\ntagline:  x  \r\n---\r\n", "Ann", "x"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF---\nname: Bom\n---\n", "Bom", none},
      {"---\n\n\nname: Gap\n---", "Gap", none},
      {"   indented:\n  name: Ann  \n---", none, none},  // no opening line
      {"---\nname: Never closed\n", none, none},
      {"No front matter at all", none, none},
      {"---\nName: Cap\nname : spaced\n---\n", none, none},
      {"---\nname: \"Esc\\\"aped\"\n---\n", "Esc\\\"aped", none},
      {"---\n  tagline: \t'quoted'\t\n---\n", none, "quoted"},
  };
  for (const auto& c : cases) {
    const FrontMatter fm = read_front_matter(c.text);
    EXPECT_EQ(fm.name, c.name) << c.text;
    EXPECT_EQ(fm.tagline, c.tagline) << c.text;
  }
}

TEST(compendium, list_sorts_by_kind_then_lower_cased_name) {
  TempHome home;
  ASSERT_TRUE(save_compendium("Novel", "characters", "amy", "---\nname: Amy\n---\n").ok());
  ASSERT_TRUE(
      save_compendium("Novel", "characters", "bob", "---\nname: Bob\ntagline: baker\n---\n").ok());
  ASSERT_TRUE(save_compendium("Novel", "characters", "amy-2", "---\nname: amy\n---\n").ok());
  ASSERT_TRUE(save_compendium("Novel", "backstory", "zed", "---\nname: Zed\n---\n").ok());
  // With no front matter the name falls back to the slug, here starting with the two-byte É.
  ASSERT_TRUE(save_compendium("Novel", "places", "\xC3\x89lan", "no front matter").ok());
  ASSERT_TRUE(save_compendium("Novel", "places", "emma", "---\nname:\n---\n").ok());
  // The closing line is missing, so the front matter is ignored and the slug "open" becomes the
  // name.
  ASSERT_TRUE(save_compendium("Novel", "things", "open", "---\nname: Open\n").ok());
  auto list = list_compendium("Novel");
  ASSERT_TRUE(list.ok()) << list.error();
  std::vector<std::string> rows;
  for (const auto& e : *list)
    rows.push_back(e.kind + "/" + e.slug + "|" + e.name + "|" + e.tagline);
  // "Amy" and "amy" compare equal once lower-cased; they keep the order they were read in,
  // which the file system decides, so compare them as a set.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0], "backstory/zed|Zed|");
  EXPECT_EQ((std::set<std::string>{rows[1], rows[2]}),
            (std::set<std::string>{"characters/amy|Amy|", "characters/amy-2|amy|"}));
  EXPECT_EQ(rows[3], "characters/bob|Bob|baker");
  EXPECT_EQ(rows[4], "places/emma||");  // an empty name line wins over the slug
  EXPECT_EQ(rows[5], "places/\xC3\x89lan|\xC3\x89lan|");
  EXPECT_EQ(rows[6], "things/open|open|");
}

TEST(compendium, list_reads_unreadable_entries_as_empty_and_skips_other_files) {
  TempHome home;
  const fs::path chars = home.root() / "projects" / "Novel" / "compendium" / "characters";
  // Written straight to disk rather than through save. The 0xFF byte makes the text invalid UTF-8,
  // so the entry lists under its slug.
  write_all(chars / "bad.md", "---\nname: \xFF\n---\n");
  // Neither .txt nor upper-case .MD counts as an entry; the ".md" extension must match exactly.
  write_all(chars / "notes.txt", "---\nname: Nope\n---\n");
  write_all(chars / "upper.MD", "---\nname: Nope\n---\n");
  auto list = list_compendium("Novel");
  ASSERT_TRUE(list.ok());
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].slug, "bad");
  EXPECT_EQ((*list)[0].name, "bad");
}

TEST(compendium, save_load_delete_use_the_sanitised_slug) {
  TempHome home;
  const fs::path entry =
      home.root() / "projects" / "Novel" / "compendium" / "places" / "Old Mill.md";
  const fs::path snaps = home.root() / "projects" / "Novel" / ".lorvane" / "snapshots" /
                         "compendium" / "places" / "Old Mill";
  // Sanitising drops the "?", so the file is Old Mill.md.
  ASSERT_TRUE(
      save_compendium("Novel", "places", "Old Mill?", "---\nname: Old Mill\n---\nFlour.").ok());
  EXPECT_EQ(read_all(entry), "---\nname: Old Mill\n---\nFlour.");
  // "Old/Mill" does not sanitise to the saved slug, so it addresses a missing entry, which loads
  // as empty text.
  EXPECT_EQ(*load_compendium("Novel", "places", "Old/Mill"), "");
  EXPECT_EQ(*load_compendium("Novel", "places", "Old Mill"), "---\nname: Old Mill\n---\nFlour.");
  EXPECT_EQ(*load_compendium("Novel", "things", "Old Mill"), "");
  // This stray snapshot lets the test show that delete also removes the entry's snapshot folder.
  write_all(snaps / "2024-01-01_10-00-00.md", "x");
  ASSERT_TRUE(delete_compendium("Novel", "places", "Old Mill").ok());
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_FALSE(fs::exists(snaps));
  // Deleting an entry that no longer exists is no error.
  EXPECT_TRUE(delete_compendium("Novel", "places", "Old Mill").ok());
}

TEST(compendium, refusals_come_in_argument_order_and_create_nothing) {
  TempHome home;
  // The project is checked before the kind, and the kind before the slug, so each row shows the
  // first bad argument winning. Kinds match case-sensitively, and "../.." and a lone NUL byte are
  // refused as slugs.
  const struct {
    std::string project, kind, slug, err;
  } cases[] = {
      {"", "Characters", "", "invalid project name"},
      {"Novel", "Characters", "", "unknown compendium kind: Characters"},
      {"Novel", "vignettes", "x", "unknown compendium kind: vignettes"},
      {"Novel", "characters", "../..", "invalid slug"},
      {"Novel", "characters", std::string("\0", 1), "invalid slug"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(load_compendium(c.project, c.kind, c.slug).error(), c.err) << c.kind << "|" << c.slug;
    EXPECT_EQ(save_compendium(c.project, c.kind, c.slug, "x").error(), c.err);
    EXPECT_EQ(delete_compendium(c.project, c.kind, c.slug).error(), c.err);
  }
  EXPECT_EQ(list_compendium("***").error(), "invalid project name");
  // No call, including the refused list, created the home root.
  EXPECT_FALSE(fs::exists(home.root()));
}

}  // namespace
}  // namespace lorvane::store
