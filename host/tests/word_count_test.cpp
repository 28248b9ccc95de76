/*
 * Checks the word counter. A word is a maximal run of non-White_Space characters, counted after
 * review markup is stripped. Separators include Unicode White_Space beyond ASCII.
 * for_each_word_token hands out those same runs as the original bytes, in order.
 */
#include "host/snapshots/word_count.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lorvane::snapshots {
namespace {

// A note vanishes without leaving a gap, so "one{>>aside<<}two" is one word. A highlight's colour
// tag counts as a word. An unclosed "{==" still counts as text. An invalid byte stays inside its
// word rather than splitting it.
TEST(word_count, counts_runs_of_non_white_space_after_stripping) {
  const struct {
    std::string text;
    size_t words;
  } cases[] = {
      {"", 0},
      {" \t\r\n\v\f ", 0},
      {"~~cut~~ text", 2},
      {"{==[yellow] gold==}", 2},
      {"one{>>aside<<}two", 1},
      {"{==open", 1},
      {"{==a {>>n<<} b==}", 3},
      {"{==a==}{>>b c<<}", 1},
      {"**Bold**, _it_ — dash", 4},
      // Unicode White_Space beyond ASCII separates words.
      {"a\xC2\xA0"
       "b\xE2\x80\x83"
       "c\xE3\x80\x80"
       "d\xC2\x85"
       "e\xE2\x80\xA8"
       "f",
       6},
      // Not White_Space: zero-width space, word joiner, byte-order mark.
      {"a\xE2\x80\x8B"
       "b\xE2\x81\xA0"
       "c\xEF\xBB\xBF"
       "d",
       1},
      // Information separators U+001C..U+001F are not White_Space either.
      {"a\x1C"
       "b",
       1},
      {"bad\xFF bytes", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(count_words(c.text), c.words) << c.text;
}

// Tokens keep their punctuation and accented bytes unchanged. The two-byte separator between
// "Hello," and "world!" splits them just like ASCII space, and leading and trailing blanks produce
// no tokens.
TEST(word_count, tokens_are_the_exact_runs_in_order) {
  std::vector<std::string> tokens;
  for_each_word_token("  Hello,\xC2\xA0world!\n\xC3\xA9t\xC3\xA9 ",
                      [&](std::string_view t) { tokens.emplace_back(t); });
  EXPECT_EQ(tokens, (std::vector<std::string>{"Hello,", "world!", "\xC3\xA9t\xC3\xA9"}));
}

}  // namespace
}  // namespace lorvane::snapshots
