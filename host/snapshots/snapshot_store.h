#pragma once
// Saving, loading and deleting revision snapshots of one surface (a scene or a
// compendium entry). Every save writes a new body file and sidecar; labelled
// snapshots are kept for ever, unlabelled ones beyond the newest 50 are pruned.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/snapshots/sidecar.h"
#include "host/support/result.h"

namespace lorvane::snapshots {

// Unlabelled snapshots kept per surface.
inline constexpr size_t kUnlabelledSnapshotsKept = 50;

struct SaveRequest {
  std::string_view project;
  std::string_view surface_kind;
  std::string_view surface_id;
  std::string_view timestamp;  // the caller's key, YYYY-MM-DD_HH-MM-SS from the UI
  std::string_view body;
  std::optional<std::string_view> label;
  std::optional<uint32_t> active_seconds;
  // Records no word change (a rewrite the writer does not want counted).
  bool zero_word_delta = false;
};

struct LoadedSnapshot {
  std::string body;
  SnapshotSidecar sidecar;
};

Status save_snapshot(const SaveRequest& request);
Result<LoadedSnapshot> load_snapshot(std::string_view project, std::string_view surface_kind,
                                     std::string_view surface_id, std::string_view timestamp);
// Refuses the newest snapshot (it carries the lifetime counters); a timestamp
// that matches nothing is no error.
Status delete_snapshot(std::string_view project, std::string_view surface_kind,
                       std::string_view surface_id, std::string_view timestamp);

// Number of Unicode scalar values of UTF-8 text.
size_t count_scalar_values(std::string_view text);

}  // namespace lorvane::snapshots
