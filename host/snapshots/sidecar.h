#pragma once
// The sidecar: the figures of one snapshot, computed when it was saved and never
// rewritten. Stored as pretty-printed JSON (two-space indent, keys in the order
// below, no label key when there is none, no newline at the end).
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "host/snapshots/mark_counts.h"
#include "host/support/result.h"

namespace lorvane::snapshots {

struct SnapshotSidecar {
  std::optional<std::string> label;  // as the writer typed it, not sanitised
  uint32_t word_count = 0;
  uint32_t char_count = 0;
  uint32_t words_added_since_last = 0;
  uint32_t words_deleted_since_last = 0;
  MarkCounts mark_counts;
  // Whole-history figures up to and including this snapshot.
  uint32_t lifetime_words_added = 0;
  uint32_t lifetime_words_deleted = 0;
  uint32_t lifetime_marks_created = 0;
  // False for sidecars written before the lifetime counters existed.
  bool has_lifetime_counters = false;
  uint32_t active_seconds = 0;

  bool operator==(const SnapshotSidecar&) const = default;
};

nlohmann::ordered_json mark_counts_json(const MarkCounts& counts);
nlohmann::ordered_json sidecar_json(const SnapshotSidecar& sidecar);
// The sidecar file's text; fails only when the serialiser refuses (its message).
Result<std::string> sidecar_text(const SnapshotSidecar& sidecar);
// Reads a sidecar's text. Unknown keys are ignored and later additions default
// to zero or false; a missing required key or a value of the wrong type fails.
std::optional<SnapshotSidecar> parse_sidecar(std::string_view text);
// Never fails: a missing, unreadable or malformed file reads as all zeros.
SnapshotSidecar read_sidecar(const std::filesystem::path& sidecar_file);

}  // namespace lorvane::snapshots
