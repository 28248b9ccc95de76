/*
 * Splits and builds snapshot file stems, and derives the sidecar path beside a body file. The "__"
 * separator ties parse and compose together: compose adds it only for a non-empty label, and parse
 * splits at its first occurrence.
 */
#include "host/snapshots/snapshot_stem.h"

#include "host/support/utf8.h"

namespace lorvane::snapshots {

SnapshotStem parse_snapshot_stem(std::string_view stem) {
  const size_t split = stem.find("__");
  if (split == std::string_view::npos) return {std::string(stem), std::nullopt};
  // Later "__" stay in the label: "T__a__b" gives timestamp "T" and label "a__b".
  return {std::string(stem.substr(0, split)), std::string(stem.substr(split + 2))};
}

std::string compose_snapshot_stem(std::string_view timestamp, std::string_view label) {
  std::string stem(timestamp);
  if (!label.empty()) {
    stem += "__";
    stem += label;
  }
  return stem;
}

std::filesystem::path sidecar_path_for(const std::filesystem::path& body_file) {
  std::filesystem::path sidecar = body_file;
  // Only the last extension is replaced, so "T.md" becomes "T.progress.json".
  sidecar.replace_extension("progress.json");
  return sidecar;
}

bool is_body_file_name(const std::filesystem::path& file_name) {
  // The comparison is case-sensitive, so "T.MD" is not a body. A sidecar's extension is ".json",
  // so sidecars never match.
  return file_name.extension() == ".md" && is_valid_utf8(file_name.stem().native());
}

}  // namespace lorvane::snapshots
