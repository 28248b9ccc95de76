#pragma once
// How many editorial marks of each kind a scene text holds.
#include <cstdint>
#include <string_view>

namespace lorvane::snapshots {

struct MarkCounts {
  uint32_t strike = 0;
  uint32_t highlight = 0;
  uint32_t comment = 0;
  uint32_t note = 0;

  uint64_t total() const { return uint64_t{strike} + highlight + comment + note; }
  bool operator==(const MarkCounts&) const = default;
};

// Scans the raw text once: "~~"…"~~" is a strike, "{=="…"==}" a highlight, a
// highlight directly followed by "{>>"…"<<}" a comment, and "{>>"…"<<}" alone a
// note. Everything inside a counted mark is skipped, so nested marks do not
// count; an opener whose closer never comes is plain text. The editor lists
// marks by the same rules, so its lists agree with these numbers.
MarkCounts count_marks(std::string_view text);

}  // namespace lorvane::snapshots
