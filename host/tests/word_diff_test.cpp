/*
 * Checks word-level change counting between two versions of a text. diff_word_counts turns a text
 * into a multiset of exact tokens, keeping case and punctuation and dropping notes. word_delta
 * compares two such multisets and gives the number of words added and deleted, whatever their
 * positions.
 */
#include "host/snapshots/word_diff.h"

#include <gtest/gtest.h>

#include "host/snapshots/word_count.h"

namespace lorvane::snapshots {
namespace {

// Builds both multisets and compares them, the same way a snapshot would be compared with the one
// before it.
WordDelta delta(std::string_view previous, std::string_view current) {
  return word_delta(diff_word_counts(previous), diff_word_counts(current));
}

// "a b a" to "b a c" loses one "a" and gains "c", giving {1,1}. Reordering sentences gives {0,0}.
// "The cat sat" to "the cat, sat" replaces "The" and "cat", giving {2,2}. Adding a highlight adds
// its colour tag as one word. "~~cut~~" and "cut" are different tokens.
TEST(word_diff, counts_words_added_and_deleted_regardless_of_order) {
  const struct {
    std::string previous, current;
    WordDelta want;  // added, deleted
  } cases[] = {
      {"a b a", "b a c", {1, 1}},
      {"", "one two three", {3, 0}},
      {"one two three", "", {0, 3}},
      {"same words here", "same words here", {0, 0}},
      {"First sentence. Second one.", "Second one. First sentence.", {0, 0}},
      {"The cat sat", "the cat, sat", {2, 2}},
      {"x x x", "x", {0, 2}},
      // Notes do not count; highlighted text does, colour tag included.
      {"word", "word{>>a note<<}", {0, 0}},
      {"gold", "{==[yellow] gold==}", {1, 0}},
      {"~~cut~~", "cut", {1, 1}},
  };
  for (const auto& c : cases) {
    const WordDelta got = delta(c.previous, c.current);
    EXPECT_EQ(got, c.want) << c.previous << " -> " << c.current;
    // Added minus deleted is always the change in word count.
    EXPECT_EQ(int64_t(got.added) - int64_t(got.deleted),
              int64_t(count_words(c.current)) - int64_t(count_words(c.previous)));
  }
}

// Counts are per exact token: "Yes", "yes" and "YES," are three keys, and the note's word is
// absent.
TEST(word_diff, multiset_holds_exact_tokens) {
  const WordMultiset words = diff_word_counts("Yes yes YES, yes {>>no<<}");
  EXPECT_EQ(words, (WordMultiset{{"Yes", 1}, {"yes", 2}, {"YES,", 1}}));
}

}  // namespace
}  // namespace lorvane::snapshots
