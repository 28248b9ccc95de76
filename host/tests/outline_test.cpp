/*
 * Tests reading and writing a project's outline.yaml. validate_yaml accepts exactly one
 * well-formed YAML document of any shape, and every error starts with "invalid yaml: " followed by
 * a detail. save_outline sanitizes the project name, requires the project folder to exist and
 * stores the text byte for byte. A refused save leaves the old file untouched, and load_outline
 * returns the stored bytes without validating them.
 */
#include "host/store/outline_file.h"

#include <gtest/gtest.h>

#include "host/store/typed_docs.h"
#include "host/store/yaml_check.h"
#include "host/tests/test_support.h"

namespace lorvane::store {
namespace {

namespace fs = std::filesystem;

using lorvane::testing::read_all;
using lorvane::testing::TempHome;
using lorvane::testing::write_all;

// An empty or comment-only text holds no document and is refused, while "---" alone is accepted.
// Any second document is refused, even an empty one after "--- ". Duplicate keys, unclosed flow
// collections or strings, trailing text and bad indentation are refused.
TEST(outline, validate_yaml_accepts_exactly_one_well_formed_document) {
  const struct {
    std::string text;
    bool ok;
  } cases[] = {
      {"name: \"Novel\"\nbeats: []\n", true},
      {"word", true},  // any value; the UI decides what an outline must hold
      {"---\n", true},
      {"- a\n- b\n", true},
      {"name: x\n...\n", true},
      {"", false},
      {"# only a comment\n   \n", false},
      {"a: 1\n---\nb: 2\n", false},
      {"a: 1\n--- \n", false},
      {"a: [1, 2\n", false},
      {"key: \"unterminated\n", false},
      {"a: 1\na: 2\n", false},  // duplicate keys are an error in YAML 1.2
      {"{a: 1} trailing", false},
      {"x: 1\n  y: 2\n", false},
  };
  for (const auto& c : cases) {
    const Status s = validate_yaml(c.text);
    EXPECT_EQ(s.ok(), c.ok) << c.text << " -> " << s.error();
    if (!s.ok()) {
      // The error must carry a detail beyond the bare prefix.
      EXPECT_TRUE(s.error().starts_with("invalid yaml: ")) << s.error();
      EXPECT_GT(s.error().size(), std::string("invalid yaml: ").size());
    }
  }
}

TEST(outline, save_and_load_keep_the_bytes) {
  TempHome home;
  fs::create_directories(home.root() / "projects" / "Novel");
  const std::string text = "name: \"Novel\"\nbeats: []  # trailing comment kept\n";
  // "Novel!" is sanitized to "Novel", and the comment survives because the text is stored as given
  // rather than re-serialized.
  ASSERT_TRUE(save_outline("Novel!", text).ok());
  EXPECT_EQ(read_all(home.root() / "projects" / "Novel" / "outline.yaml"), text);
  EXPECT_EQ(*load_outline("Novel"), text);
}

TEST(outline, refused_save_keeps_the_old_outline) {
  TempHome home;
  const fs::path file = home.root() / "projects" / "Novel" / "outline.yaml";
  write_all(file, "name: old\n");
  // Each bad text is refused and the existing outline stays byte for byte.
  for (const std::string bad : {"", "a: 1\n---\nb: 2\n", "a: [\n"}) {
    EXPECT_TRUE(save_outline("Novel", bad).error().starts_with("invalid yaml: ")) << bad;
    EXPECT_EQ(read_all(file), "name: old\n");
  }
}

TEST(outline, missing_project_or_outline_is_not_found_and_nothing_is_created) {
  TempHome home;
  // The error names the sanitized project, "Gone", and nothing is created for it.
  EXPECT_EQ(save_outline("Gone?", "a: 1").error(), "project 'Gone' not found");
  EXPECT_FALSE(fs::exists(home.root() / "projects" / "Gone"));
  EXPECT_EQ(load_outline("Gone").error(), "project 'Gone' not found");
  // A folder made implicitly by a doc command has no outline until one is saved.
  ASSERT_TRUE(load_doc("Implicit", "journal", "x").ok());
  EXPECT_EQ(load_outline("Implicit").error(), "project 'Implicit' not found");
  EXPECT_TRUE(save_outline("Implicit", "beats: []").ok());
  EXPECT_EQ(*load_outline("Implicit"), "beats: []");
  // The name check comes before the YAML check.
  EXPECT_EQ(save_outline("..", "").error(), "invalid project name");
  EXPECT_EQ(load_outline("").error(), "invalid project name");
}

TEST(outline, load_returns_an_invalid_outline_unchanged) {
  TempHome home;
  // load_outline does not validate, so a broken outline can still be read back and corrected.
  write_all(home.root() / "projects" / "Novel" / "outline.yaml", "a: [\n");
  EXPECT_EQ(*load_outline("Novel"), "a: [\n");
}

}  // namespace
}  // namespace lorvane::store
