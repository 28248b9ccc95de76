/*
 * Tests the name sanitizers. Project names keep Unicode letters and numbers, spaces, hyphens and
 * underscores, drop everything else including invalid bytes and NUL, and are trimmed at both ends
 * while inner runs stay. Doc types and compendium kinds must match a fixed list exactly, case
 * included. Scene ids must be hex digits in groups of 8-4-4-4-12 joined by hyphens. Display
 * filenames drop punctuation and control characters, reduce white-space runs to one space, drop
 * trailing dots and fall back to "untitled".
 */
#include "host/store/naming.h"

#include <gtest/gtest.h>

namespace lorvane::store {
namespace {

// The em dash is dropped but the spaces on either side of it stay, leaving two spaces before
// "notes". "../etc" loses its dots and slash and becomes "etc".
TEST(naming, sanitize_name_keeps_letters_digits_spaces_hyphens_underscores) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"My Novel!", "My Novel"},
      {"  \xC3\x89t\xC3\xA9 2024 \xE2\x80\x94 notes  ", "\xC3\x89t\xC3\xA9 2024  notes"},
      {"../etc", "etc"},
      {"***", ""},
      {"...", ""},
      {"", ""},
      {"a/b\\c:d'e\"f\tg\nh", "abcdefgh"},
      {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
       "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
      {"x\xE2\x85\xA0\xC2\xBD_y-z", "x\xE2\x85\xA0\xC2\xBD_y-z"},  // letter number, other number
      {std::string("a\0b", 3), "ab"},
      {"a\x01\x7f"
       "b",
       "ab"},
      {"bad\xff"
       "bytes",
       "badbytes"},
      {"Inner   runs stay", "Inner   runs stay"},
  };
  for (const auto& c : cases) EXPECT_EQ(sanitize_name(c.in), c.out) << c.in;
}

// Matching is case-sensitive and an empty kind is refused, with the given text echoed in the
// error.
TEST(naming, doc_types_and_kinds_compare_exactly) {
  EXPECT_TRUE(sanitize_doc_type("journal").ok());
  EXPECT_EQ(sanitize_doc_type("vignettes").error(), "unknown doc type: vignettes");
  EXPECT_EQ(sanitize_doc_type("Journal").error(), "unknown doc type: Journal");
  EXPECT_TRUE(sanitize_compendium_kind("things").ok());
  EXPECT_EQ(sanitize_compendium_kind("Characters").error(), "unknown compendium kind: Characters");
  EXPECT_EQ(sanitize_compendium_kind("").error(), "unknown compendium kind: ");
}

// Hex digits may be upper or lower case. The id must have exactly this length and layout, with no
// braces, no trailing space and no other separator.
TEST(naming, scene_id_shape) {
  const struct {
    std::string id;
    bool ok;
  } cases[] = {
      {"123e4567-e89b-12d3-a456-426614174000", true},
      {"123E4567-E89B-12D3-A456-42661417400F", true},
      {"123e4567-e89b-12d3-a456-426614174000 ", false},
      {"123e4567e89b12d3a456426614174000", false},
      {"{123e4567-e89b-12d3-a456-426614174000}", false},
      {"123e4567-e89b-12d3-a456-42661417400g", false},
      {"123e4567-e89b-12d3-a456_426614174000", false},
      {"../../../../../../../../../etc/passw", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_valid_scene_id(c.id), c.ok) << c.id;
}

// "Dr. Who." keeps its inner dot and loses the trailing one. "end ." loses the dot but keeps the
// space before it, because white space is reduced to one space but not trimmed. Two em spaces
// become one ASCII space.
TEST(naming, display_filename) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"Chapter 1: The Return?", "Chapter 1 The Return"},
      {"left / right", "left right"},
      {"...", "untitled"},
      {"???", "untitled"},
      {"Dr. Who.", "Dr. Who"},
      {"end .", "end "},
      {"", "untitled"},
      {"tab\there\x01", "tabhere"},  // tabs are control characters: dropped
      {"caf\xC3\xA9 \xF0\x9F\x93\x9A", "caf\xC3\xA9 \xF0\x9F\x93\x9A"},
      {"a\xE2\x80\x83\xE2\x80\x83"
       "b",
       "a b"},  // em spaces are white space
  };
  for (const auto& c : cases) EXPECT_EQ(sanitize_display_filename(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace lorvane::store
