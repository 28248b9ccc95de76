#include "host/snapshots/mark_counts.h"

#include <gtest/gtest.h>

namespace lorvane::snapshots {
namespace {

TEST(mark_counts, counts_each_kind_by_the_scanning_rules) {
  const struct {
    std::string text;
    MarkCounts want;  // strike, highlight, comment, note
  } cases[] = {
      {"", {0, 0, 0, 0}},
      {"~~cut~~ text", {1, 0, 0, 0}},
      {"{==a==}{>>n<<}", {0, 0, 1, 0}},
      {"{==a==} {>>n<<}", {0, 1, 0, 1}},
      {"{==[yellow] gold==}", {0, 1, 0, 0}},
      {"one{>>aside<<}two", {0, 0, 0, 1}},
      {"{==open", {0, 0, 0, 0}},
      {"{>>open ~~", {0, 0, 0, 0}},
      // Marks inside a counted mark are skipped.
      {"{==a {>>n<<} b==}", {0, 1, 0, 0}},
      {"~~a {==b==} c~~", {1, 0, 0, 0}},
      {"{>>~~x~~<<}", {0, 0, 0, 1}},
      // A comment's note must close; otherwise the highlight stands alone and
      // scanning resumes right after it.
      {"{==a==}{>>n", {0, 1, 0, 0}},
      // Strikes pair up in order; a lone "~~" at the end is text.
      {"~~a~~ ~~b~~ ~~", {2, 0, 0, 0}},
      {"~~~", {0, 0, 0, 0}},
      {"~~~~", {1, 0, 0, 0}},
      // Across lines and mixed.
      {"~~a\nb~~ {==c\nd==}{>>e\nf<<} {>>g<<} {==h==}", {1, 1, 1, 1}},
      {"{==}", {0, 0, 0, 0}},
      {"{==a==}{>><<}", {0, 0, 1, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(count_marks(c.text), c.want) << c.text;
}

TEST(mark_counts, total_is_the_sum_of_the_four) {
  EXPECT_EQ((MarkCounts{1, 2, 3, 4}.total()), 10u);
  EXPECT_EQ((MarkCounts{UINT32_MAX, UINT32_MAX, 0, 0}.total()), 2ull * UINT32_MAX);
}

TEST(mark_counts, unmatched_openers_stay_linear) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "~{=={>>";
  EXPECT_EQ(count_marks(text), (MarkCounts{}));
}

}  // namespace
}  // namespace lorvane::snapshots
