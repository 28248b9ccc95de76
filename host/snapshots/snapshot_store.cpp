/*
 * Saves, loads and deletes one surface's snapshots. A save resolves and lists the folder, then
 * diffs words against the newest body. It writes the body and then its sidecar, whose lifetime
 * counters come from the listing taken before the write. Finally it prunes old unlabelled
 * snapshots. Labelled snapshots are never pruned, and delete refuses the newest snapshot, whose
 * counters the next save carries forward.
 */
#include "host/snapshots/snapshot_store.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "host/snapshots/critic_strip.h"
#include "host/snapshots/lifetime_counters.h"
#include "host/snapshots/mark_counts.h"
#include "host/snapshots/snapshot_dir.h"
#include "host/snapshots/snapshot_listing.h"
#include "host/snapshots/snapshot_stem.h"
#include "host/snapshots/word_diff.h"
#include "host/store/naming.h"
#include "host/support/files.h"
#include "host/support/os_error.h"
#include "host/support/unicode.h"

namespace lorvane::snapshots {
namespace fs = std::filesystem;
namespace {

uint32_t clamp_u32(uint64_t v) {
  return static_cast<uint32_t>(std::min<uint64_t>(v, std::numeric_limits<uint32_t>::max()));
}

std::optional<std::string> read_previous_body(const fs::path& folder,
                                              const std::vector<SnapshotSummary>& listing) {
  // Any failure to find or read the newest body gives nullopt, which save_snapshot treats as a
  // first snapshot.
  if (listing.empty()) return std::nullopt;
  const auto path = find_snapshot_md(folder, listing.front().timestamp);
  if (!path) return std::nullopt;
  auto body = read_text_file(*path);
  if (!body) return std::nullopt;
  return std::move(*body);
}

void remove_quietly(const fs::path& path) {
  std::error_code ignored;
  // Errors are ignored, so a missing sidecar does not stop pruning or deletion.
  fs::remove(path, ignored);
}

// Keeps the newest unlabelled snapshots. Their stems are bare timestamps, which
// in the UI's form sort oldest first by name; labelled stems hold "__".
Status prune_unlabelled(const fs::path& folder) {
  std::vector<fs::path> unlabelled;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& path = it->path();
    if (!is_body_file_name(path.filename())) continue;
    // A stem without "__" is unlabelled, which matches compose_snapshot_stem adding "__" only for
    // a non-empty label.
    if (path.stem().native().find("__") == std::string::npos) unlabelled.push_back(path);
  }
  // A read error stops pruning before anything is removed; the new snapshot has already been
  // written by then.
  if (ec) return error(os_error_text(ec));
  if (unlabelled.size() <= kUnlabelledSnapshotsKept) return {};
  std::sort(unlabelled.begin(), unlabelled.end());
  // Example: with kUnlabelledSnapshotsKept plus two unlabelled bodies, the first two by name are
  // removed, each with its sidecar.
  const size_t excess = unlabelled.size() - kUnlabelledSnapshotsKept;
  for (size_t i = 0; i < excess; ++i) {
    remove_quietly(unlabelled[i]);
    remove_quietly(sidecar_path_for(unlabelled[i]));
  }
  return {};
}

}  // namespace

size_t count_scalar_values(std::string_view text) {
  size_t n = 0;
  // Counts one per code point reported by for_each_code_point, not bytes.
  for_each_code_point(text, [&](char32_t, size_t, size_t) { ++n; });
  return n;
}

Status save_snapshot(const SaveRequest& request) {
  auto folder = snapshot_dir(request.project, request.surface_kind, request.surface_id);
  if (!folder) return std::move(folder).take_error();
  // The listing is taken before the new body is written, so its front is the previous snapshot,
  // and next_lifetime_counters sees the history without the new one.
  auto listing = list_snapshot_folder(*folder);
  if (!listing) return std::move(listing).take_error();
  const std::optional<std::string> previous = read_previous_body(*folder, *listing);

  // Strip once: the word count and the word multiset both read the stripped text.
  const std::string stripped = strip_critic_for_words(request.body);
  const size_t word_count = count_white_space_separated(stripped);
  WordDelta delta;
  if (request.zero_word_delta) {
    // A zeroed delta adds no words to the lifetime counters, though the rise in marks is still
    // added.
    delta = {};
  } else if (!previous) {
    // With no previous body, every word counts as added: 120 words give 120 added and 0 deleted.
    delta = {word_count, 0};
  } else {
    delta = word_delta(diff_word_counts(*previous), word_multiset(stripped));
  }
  // Marks are counted on the raw body, because the stripped text has lost its notes and highlight
  // delimiters.
  const MarkCounts marks = count_marks(request.body);

  std::optional<std::string> label;
  std::string stem_label;
  if (request.label) {
    stem_label = store::sanitize_name(*request.label);
    // A label with nothing left for the file name makes an unlabelled snapshot
    // through and through: otherwise it would list as labelled yet be pruned.
    if (!stem_label.empty()) label = std::string(*request.label);
  }
  const std::string timestamp = store::sanitize_name(request.timestamp);
  // An empty sanitised timestamp fails before any file is written.
  if (timestamp.empty()) return error("invalid snapshot timestamp");

  // Timestamp "T" with sanitised label "draft" gives "T__draft.md"; with no label it gives "T.md".
  const fs::path body_file = *folder / (compose_snapshot_stem(timestamp, stem_label) + ".md");
  // The body is written first. If the sidecar write then fails, the body stays behind and lists
  // with zero figures.
  if (auto written = write_file_atomic(body_file, request.body); !written) return written;

  const LifetimeCounters lifetime = next_lifetime_counters(*listing, delta, marks.total());
  SnapshotSidecar sidecar;
  sidecar.label = std::move(label);
  sidecar.word_count = clamp_u32(word_count);
  sidecar.char_count = clamp_u32(count_scalar_values(request.body));
  sidecar.words_added_since_last = clamp_u32(delta.added);
  sidecar.words_deleted_since_last = clamp_u32(delta.deleted);
  sidecar.mark_counts = marks;
  sidecar.lifetime_words_added = lifetime.words_added;
  sidecar.lifetime_words_deleted = lifetime.words_deleted;
  sidecar.lifetime_marks_created = lifetime.marks_created;
  sidecar.has_lifetime_counters = true;
  // An absent active time is stored as 0.
  sidecar.active_seconds = request.active_seconds.value_or(0);
  auto text = sidecar_text(sidecar);
  if (!text) return std::move(text).take_error();
  if (auto written = write_file_atomic(sidecar_path_for(body_file), *text); !written) {
    return written;
  }

  // A prune error is reported even though the snapshot itself was saved.
  return prune_unlabelled(*folder);
}

Result<LoadedSnapshot> load_snapshot(std::string_view project, std::string_view surface_kind,
                                     std::string_view surface_id, std::string_view timestamp) {
  auto folder = snapshot_dir(project, surface_kind, surface_id);
  if (!folder) return std::move(folder).take_error();
  const auto body_file = find_snapshot_md(*folder, timestamp);
  // The timestamp is matched exactly against stems, without the sanitising that save applies.
  if (!body_file) return error("snapshot not found: " + std::string(timestamp));
  auto body = read_text_file(*body_file);
  if (!body) return std::move(body).take_error();
  // Sidecar problems never fail a load; only finding or reading the body can.
  return LoadedSnapshot{std::move(*body), read_sidecar(sidecar_path_for(*body_file))};
}

Status delete_snapshot(std::string_view project, std::string_view surface_kind,
                       std::string_view surface_id, std::string_view timestamp) {
  auto folder = snapshot_dir(project, surface_kind, surface_id);
  if (!folder) return std::move(folder).take_error();
  auto listing = list_snapshot_folder(*folder);
  if (!listing) return std::move(listing).take_error();
  // Only the newest snapshot is refused: removing it would make the next save carry counters from
  // an older one and lose its figures.
  if (!listing->empty() && listing->front().timestamp == timestamp) {
    return error("cannot delete the newest revision \u2014 it carries the lifetime counters");
  }
  // An unknown timestamp succeeds with nothing removed.
  if (const auto body_file = find_snapshot_md(*folder, timestamp)) {
    remove_quietly(*body_file);
    remove_quietly(sidecar_path_for(*body_file));
  }
  return {};
}

}  // namespace lorvane::snapshots
