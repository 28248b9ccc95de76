/*
 * Converts a snapshot's sidecar figures to and from ordered JSON. sidecar_json writes the keys in
 * a fixed order, and sidecar_text pretty-prints them with a two-space indent. parse_sidecar checks
 * each field's presence and type, giving later-added fields defaults when absent. read_sidecar
 * wraps reading and parsing so that any failure yields a default sidecar.
 */
#include "host/snapshots/sidecar.h"

#include <limits>

#include "host/support/files.h"

namespace lorvane::snapshots {
namespace {

using Json = nlohmann::ordered_json;

// Reads an unsigned 32-bit field. Absent: `fallback` (nullopt = required).
bool read_u32(const Json& object, const char* key, std::optional<uint32_t> fallback,
              uint32_t& out) {
  const auto it = object.find(key);
  if (it == object.end()) {
    if (!fallback) return false;
    out = *fallback;
    return true;
  }
  // A present key must hold a JSON unsigned number. Negative or floating values fail rather than
  // being converted.
  if (!it->is_number_unsigned()) return false;
  const uint64_t v = it->get<uint64_t>();
  // Values over the 32-bit range fail the read instead of being clamped, e.g. 4294967296.
  if (v > std::numeric_limits<uint32_t>::max()) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

std::optional<MarkCounts> read_mark_counts(const Json& object) {
  const auto it = object.find("mark_counts");
  if (it == object.end() || !it->is_object()) return std::nullopt;
  MarkCounts m;
  if (!read_u32(*it, "strike", std::nullopt, m.strike) ||
      !read_u32(*it, "highlight", std::nullopt, m.highlight) ||
      !read_u32(*it, "comment", std::nullopt, m.comment) || !read_u32(*it, "note", 0, m.note)) {
    return std::nullopt;
  }
  return m;
}

}  // namespace

Json mark_counts_json(const MarkCounts& counts) {
  // ordered_json keeps insertion order, so the object always lists strike, highlight, comment,
  // note in that order.
  Json out = Json::object();
  out["strike"] = counts.strike;
  out["highlight"] = counts.highlight;
  out["comment"] = counts.comment;
  out["note"] = counts.note;
  return out;
}

Json sidecar_json(const SnapshotSidecar& s) {
  Json out = Json::object();
  // With no label, the key is left out entirely; parse_sidecar reads a null label the same way.
  if (s.label) out["label"] = *s.label;
  out["word_count"] = s.word_count;
  out["char_count"] = s.char_count;
  out["words_added_since_last"] = s.words_added_since_last;
  out["words_deleted_since_last"] = s.words_deleted_since_last;
  out["mark_counts"] = mark_counts_json(s.mark_counts);
  out["lifetime_words_added"] = s.lifetime_words_added;
  out["lifetime_words_deleted"] = s.lifetime_words_deleted;
  out["lifetime_marks_created"] = s.lifetime_marks_created;
  out["has_lifetime_counters"] = s.has_lifetime_counters;
  out["active_seconds"] = s.active_seconds;
  return out;
}

Result<std::string> sidecar_text(const SnapshotSidecar& sidecar) {
  try {
    // dump(2) pretty-prints with a two-space indent and throws a type error on invalid UTF-8,
    // which is turned into an error result here.
    return sidecar_json(sidecar).dump(2);
  } catch (const Json::exception& e) {  // a label that is not UTF-8
    return error(e.what());
  }
}

std::optional<SnapshotSidecar> parse_sidecar(std::string_view text) {
  // With exceptions off, malformed text yields a discarded value instead of throwing.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  SnapshotSidecar s;
  if (const auto it = json.find("label"); it != json.end() && !it->is_null()) {
    // A label of any type other than string or null fails the whole parse.
    if (!it->is_string()) return std::nullopt;
    s.label = it->get<std::string>();
  }
  const auto marks = read_mark_counts(json);
  if (!marks) return std::nullopt;
  s.mark_counts = *marks;
  // The first four word figures are required; the lifetime figures and active_seconds default to 0
  // when absent.
  if (!read_u32(json, "word_count", std::nullopt, s.word_count) ||
      !read_u32(json, "char_count", std::nullopt, s.char_count) ||
      !read_u32(json, "words_added_since_last", std::nullopt, s.words_added_since_last) ||
      !read_u32(json, "words_deleted_since_last", std::nullopt, s.words_deleted_since_last) ||
      !read_u32(json, "lifetime_words_added", 0, s.lifetime_words_added) ||
      !read_u32(json, "lifetime_words_deleted", 0, s.lifetime_words_deleted) ||
      !read_u32(json, "lifetime_marks_created", 0, s.lifetime_marks_created) ||
      !read_u32(json, "active_seconds", 0, s.active_seconds)) {
    return std::nullopt;
  }
  // An absent flag leaves has_lifetime_counters false, so next_lifetime_counters rebuilds the
  // counters from the whole listing.
  if (const auto it = json.find("has_lifetime_counters"); it != json.end()) {
    if (!it->is_boolean()) return std::nullopt;
    s.has_lifetime_counters = it->get<bool>();
  }
  return s;
}

SnapshotSidecar read_sidecar(const std::filesystem::path& sidecar_file) {
  const auto text = read_file_bytes(sidecar_file);
  // An unreadable file and malformed text are not told apart: both give zero figures and no label.
  if (!text) return {};
  return parse_sidecar(*text).value_or(SnapshotSidecar{});
}

}  // namespace lorvane::snapshots
