#pragma once
// Snapshot file names. A snapshot is "<stem>.md" (the body) and
// "<stem>.progress.json" (the sidecar); the stem is the timestamp, or the
// timestamp, "__" and the label. Both parts are sanitised names, so a stem
// never holds a dot or a path separator.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::snapshots {

struct SnapshotStem {
  std::string timestamp;
  std::optional<std::string> label;
  bool operator==(const SnapshotStem&) const = default;
};

// Splits at the first "__": timestamp before, label after; no "__", no label.
SnapshotStem parse_snapshot_stem(std::string_view stem);
// The stem of already sanitised parts; an empty label means an unlabelled snapshot.
std::string compose_snapshot_stem(std::string_view timestamp, std::string_view label);

// "<stem>.md" -> "<stem>.progress.json", beside it.
std::filesystem::path sidecar_path_for(const std::filesystem::path& body_file);
// True for a body file name: extension exactly ".md" and a stem of valid UTF-8.
bool is_body_file_name(const std::filesystem::path& file_name);

}  // namespace lorvane::snapshots
