#pragma once
// Lifetime counters: words added, words deleted and marks created over a
// surface's whole history. Each new snapshot carries them forward from the
// newest one, so the newest sidecar alone holds the history's totals.
#include <cstdint>
#include <vector>

#include "host/snapshots/snapshot_listing.h"
#include "host/snapshots/word_diff.h"

namespace lorvane::snapshots {

struct LifetimeCounters {
  uint32_t words_added = 0;
  uint32_t words_deleted = 0;
  uint32_t marks_created = 0;
  bool operator==(const LifetimeCounters&) const = default;
};

// The counters of a new snapshot with `delta` and `total_marks`, given the
// folder's listing newest first (taken before the new snapshot was written).
// When the newest sidecar predates the counters, they are rebuilt from the
// whole listing: summed word deltas, and every rise in total marks from the
// oldest snapshot on. Figures that would pass the 32-bit range stay at its top.
LifetimeCounters next_lifetime_counters(const std::vector<SnapshotSummary>& newest_first,
                                        const WordDelta& delta, uint64_t total_marks);

}  // namespace lorvane::snapshots
