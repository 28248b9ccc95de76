/*
 * Computes the lifetime counters of a new snapshot from the listing taken before it was written.
 * When the newest sidecar has stored lifetime figures, they are reused. Otherwise they are rebuilt
 * from every snapshot in the listing. The new word delta and the rise in total marks over the
 * newest snapshot are then added, and each sum is clamped to 32 bits.
 */
#include "host/snapshots/lifetime_counters.h"

#include <algorithm>
#include <limits>

namespace lorvane::snapshots {
namespace {

uint32_t clamp_u32(uint64_t v) {
  return static_cast<uint32_t>(std::min<uint64_t>(v, std::numeric_limits<uint32_t>::max()));
}

uint64_t rise(uint64_t from, uint64_t to) {
  // Only increases count: a total going from 5 marks to 3 adds 0, not a negative amount.
  return to > from ? to - from : 0;
}

}  // namespace

LifetimeCounters next_lifetime_counters(const std::vector<SnapshotSummary>& newest_first,
                                        const WordDelta& delta, uint64_t total_marks) {
  uint64_t added = 0, deleted = 0, marks = 0, previous_total = 0;
  if (!newest_first.empty()) {
    const SnapshotSidecar& newest = newest_first.front().sidecar;
    // previous_total comes from the newest snapshot in both branches, so the new snapshot's mark
    // rise is always measured against it.
    previous_total = newest.mark_counts.total();
    if (newest.has_lifetime_counters) {
      added = newest.lifetime_words_added;
      deleted = newest.lifetime_words_deleted;
      marks = newest.lifetime_marks_created;
    } else {
      for (const SnapshotSummary& s : newest_first) {
        added += s.sidecar.words_added_since_last;
        deleted += s.sidecar.words_deleted_since_last;
      }
      // Oldest first: the first snapshot's marks were all created, later ones
      // add only what they have beyond the snapshot before them.
      uint64_t before = 0;
      for (auto it = newest_first.rbegin(); it != newest_first.rend(); ++it) {
        const uint64_t total = it->sidecar.mark_counts.total();
        // Example: totals 2, 5, 3, 4 from oldest to newest give 2 + 3 + 0 + 1 = 6 marks created.
        marks += rise(before, total);
        before = total;
      }
    }
  }
  // The sums are formed in 64 bits and only then clamped, so a count past the 32-bit top stays at
  // 4294967295 instead of wrapping.
  return {clamp_u32(added + delta.added), clamp_u32(deleted + delta.deleted),
          clamp_u32(marks + rise(previous_total, total_marks))};
}

}  // namespace lorvane::snapshots
