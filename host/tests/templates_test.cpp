/*
 * Checks the template store against the built-in beat sheets. The built-in texts are pinned by
 * byte length and SHA-256 digest. Listing a storage root writes any missing built-in into its
 * templates folder and returns the template names sorted by byte. Loading a template turns its
 * name into a file name and refuses names that cannot name a template. Each test gets an empty
 * root from TempHome. Tests that edit files call list_templates first, so the built-ins are
 * already on disk.
 */
#include "host/store/templates.h"

#include <glib.h>
#include <gtest/gtest.h>

#include "host/store/builtin_templates.h"
#include "host/tests/test_support.h"

namespace lorvane::store {
namespace {

namespace fs = std::filesystem;

using lorvane::testing::read_all;
using lorvane::testing::TempHome;
using lorvane::testing::write_all;

// Copies GLib's newly allocated lowercase hex digest into a std::string and frees the GLib buffer,
// so callers compare plain strings.
std::string sha256(std::string_view text) {
  gchar* hex = g_compute_checksum_for_data(
      G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(text.data()), text.size());
  std::string out(hex);
  g_free(hex);
  return out;
}

// The table follows the order builtin_templates() returns, not the sorted listing order, so index
// 0 is "blank" and index 3 is "heros-journey".
TEST(templates, builtin_texts_are_exactly_the_shipped_bytes) {
  // Lengths and digests of the texts as the beat sheets define them; a changed
  // quote, space or dash changes the file the writer sees.
  const struct {
    std::string id;
    size_t bytes;
    std::string digest;
  } want[] = {
      {"blank", 42, "29d01fd45edd0dcac18e3ec4865fabb5a579eff85bbe9b2c883bad1d85a38282"},
      {"three-act", 82, "448236ac1ebed5cc5b05b7dc54552237cf8f52452b39e42591e670cda50c5db4"},
      {"15-beat-dramatic-structure", 1572,
       "f2af0afed470df8ce07c0514b1d875395dbc36b0912489ee4fc4841103d9cc43"},
      {"heros-journey", 1470, "fd8ca4a650bed05a8cd76684aee2aab68e3c2a0dffbeed6a9e21d462498eebc5"},
      {"seven-point-story", 851,
       "d5cd5269f447f2093f9cdef54f55a1689fdccd21ae5f4c19b7f3e69f94c1fcb1"},
  };
  const auto builtins = builtin_templates();
  // A failed ASSERT stops the test here, so the loop cannot index past the end of either array
  // when the counts differ.
  ASSERT_EQ(builtins.size(), std::size(want));
  for (size_t i = 0; i < builtins.size(); ++i) {
    EXPECT_EQ(builtins[i].id, want[i].id);
    EXPECT_EQ(builtins[i].text.size(), want[i].bytes) << want[i].id;
    EXPECT_EQ(sha256(builtins[i].text), want[i].digest) << want[i].id;
  }
  EXPECT_EQ(builtins[0].text, "name: \"Blank\"\nbeats:\n  - name: \"New beat\"\n");
  // Pins a multi-byte sequence inside a note, so a change from the UTF-8 bytes to an ASCII
  // substitute fails the test even if the length happened to match.
  EXPECT_NE(builtins[3].text.find("    notes: \"Guidance arrives \xE2\x80\x94 a person"),
            std::string_view::npos);
}

// On a fresh root, listing writes every built-in as templates/<id>.yaml with exactly its shipped
// text. "15-beat-dramatic-structure" comes first because digits sort before lowercase letters.
TEST(templates, fresh_root_lists_the_builtins_in_byte_order) {
  TempHome home;
  const std::vector<std::string> want = {"15-beat-dramatic-structure", "blank", "heros-journey",
                                         "seven-point-story", "three-act"};
  EXPECT_EQ(*list_templates(), want);
  for (const BuiltinTemplate& t : builtin_templates())
    EXPECT_EQ(read_all(home.root() / "templates" / (std::string(t.id) + ".yaml")), t.text);
}

// The first listing seeds the files. The next listing restores the deleted three-act.yaml from
// builtin_templates()[1] but leaves the writer's own blank.yaml unchanged, and the name count
// stays at 5.
TEST(templates, a_removed_builtin_comes_back_and_an_edited_one_stays) {
  TempHome home;
  ASSERT_TRUE(list_templates().ok());
  const fs::path dir = home.root() / "templates";
  fs::remove(dir / "three-act.yaml");
  write_all(dir / "blank.yaml", "name: \"Mine\"\nbeats: []\n");
  EXPECT_EQ(list_templates()->size(), 5u);
  EXPECT_EQ(read_all(dir / "three-act.yaml"), builtin_templates()[1].text);
  EXPECT_EQ(*load_template("blank"), "name: \"Mine\"\nbeats: []\n");
}

// Only names ending in lowercase ".yaml" count, so .yml, .YAML and .txt are left out. "my beats"
// sorts before "my-beats" because a space (0x20) is below a hyphen (0x2D). Loading "my beats!"
// drops the "!" and reaches "my beats.yaml".
TEST(templates, writer_files_are_templates_when_they_end_in_yaml) {
  TempHome home;
  const fs::path dir = home.root() / "templates";
  write_all(dir / "my-beats.yaml", "name: Mine\n");
  write_all(dir / "my beats.yaml", "name: Spaced\n");
  write_all(dir / "other.yml", "");
  write_all(dir / "shout.YAML", "");
  write_all(dir / "notes.txt", "");
  const std::vector<std::string> want = {
      "15-beat-dramatic-structure", "blank",    "heros-journey", "my beats", "my-beats",
      "seven-point-story",          "three-act"};
  EXPECT_EQ(*list_templates(), want);
  EXPECT_EQ(*load_template("my-beats"), "name: Mine\n");
  EXPECT_EQ(*load_template("my beats!"), "name: Spaced\n");
}

// A name that cleans to nothing is refused before the storage root is created. A missing
// template's error shows the cleaned name ("Missing One" without the "?").
TEST(templates, load_refusals) {
  TempHome home;
  EXPECT_EQ(load_template("../..").error(), "invalid template name");
  EXPECT_FALSE(fs::exists(home.root()));
  EXPECT_EQ(load_template("Missing One?").error(), "template 'Missing One' not found");
  EXPECT_EQ(load_template("other").error(), "template 'other' not found");
}

}  // namespace
}  // namespace lorvane::store
