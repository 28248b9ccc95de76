/*
 * Checks next_lifetime_counters. It takes a newest-first listing of snapshot summaries, the new
 * save's words added and deleted, and its total mark count. It returns lifetime words added, words
 * deleted and marks created. When the newest summary has counters they are carried forward; a
 * history with none is rebuilt from every entry's deltas; results stop at the top of the 32-bit
 * range.
 */
#include "host/snapshots/lifetime_counters.h"

#include <gtest/gtest.h>

namespace lorvane::snapshots {
namespace {

// A summary as written without lifetime counters, holding only the per-save deltas and mark
// counts.
SnapshotSummary legacy(uint32_t added, uint32_t deleted, MarkCounts marks) {
  SnapshotSummary s;
  s.sidecar.words_added_since_last = added;
  s.sidecar.words_deleted_since_last = deleted;
  s.sidecar.mark_counts = marks;
  return s;
}

// A summary whose sidecar carries lifetime counters, with its own deltas left at zero.
SnapshotSummary counted(uint32_t added, uint32_t deleted, uint32_t marks_created,
                        MarkCounts marks) {
  SnapshotSummary s = legacy(0, 0, marks);
  s.sidecar.lifetime_words_added = added;
  s.sidecar.lifetime_words_deleted = deleted;
  s.sidecar.lifetime_marks_created = marks_created;
  s.sidecar.has_lifetime_counters = true;
  return s;
}

TEST(snapshot_lifetime_counters, first_snapshot_starts_from_its_own_figures) {
  // With no history, the totals are the save's own 7 and 0 words, and all 3 of its marks count as
  // created.
  EXPECT_EQ(next_lifetime_counters({}, {7, 0}, 3), (LifetimeCounters{7, 0, 3}));
}

TEST(snapshot_lifetime_counters, carry_forward_from_the_newest_counted_snapshot) {
  // Older entries are ignored once the newest carries counters.
  const std::vector<SnapshotSummary> listing = {counted(100, 20, 6, {1, 1, 0, 2}),
                                                legacy(999, 999, {9, 9, 9, 9})};
  // The newest has 4 marks, so a new total of 4 adds none and 7 adds 3, giving 9. Words add 5 and
  // 2 to 100 and 20.
  EXPECT_EQ(next_lifetime_counters(listing, {5, 2}, 4), (LifetimeCounters{105, 22, 6}));
  EXPECT_EQ(next_lifetime_counters(listing, {5, 2}, 7), (LifetimeCounters{105, 22, 9}));
  EXPECT_EQ(next_lifetime_counters(listing, {0, 0}, 1), (LifetimeCounters{100, 20, 6}));
}

TEST(snapshot_lifetime_counters, rebuild_from_a_history_without_them) {
  // Newest first; total marks oldest to newest: 2, 1, 4, 3.
  const std::vector<SnapshotSummary> listing = {
      legacy(1, 4, {3, 0, 0, 0}), legacy(6, 0, {0, 4, 0, 0}), legacy(2, 3, {0, 0, 1, 0}),
      legacy(10, 0, {0, 0, 0, 2})};
  // Words: sums 19 and 7. Marks: 2 + 0 + 3 + 0 = 5; the new total 5 rises 2 over 3.
  EXPECT_EQ(next_lifetime_counters(listing, {1, 1}, 5), (LifetimeCounters{20, 8, 7}));
  // With no new words and no marks, only the rebuilt history remains.
  EXPECT_EQ(next_lifetime_counters(listing, {0, 0}, 0), (LifetimeCounters{19, 7, 5}));
}

TEST(snapshot_lifetime_counters, stay_at_the_top_of_the_32_bit_range) {
  const std::vector<SnapshotSummary> listing = {
      counted(UINT32_MAX - 1, 0, UINT32_MAX, {0, 0, 0, 0})};
  // Adding 5 to one below the maximum stops at the maximum, and the marks counter, already at the
  // maximum, stays there.
  EXPECT_EQ(next_lifetime_counters(listing, {5, 0}, 5),
            (LifetimeCounters{UINT32_MAX, 0, UINT32_MAX}));
  const std::vector<SnapshotSummary> legacy_listing = {legacy(UINT32_MAX, 0, {}),
                                                       legacy(UINT32_MAX, 0, {})};
  EXPECT_EQ(next_lifetime_counters(legacy_listing, {0, 0}, 0).words_added, UINT32_MAX);
}

}  // namespace
}  // namespace lorvane::snapshots
