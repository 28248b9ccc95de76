/*
 * Counts strikes, highlights, comments and notes in one forward pass over the raw text. At each
 * "~" or "{", the opener is checked and its closer is found through a NextOccurrence searcher, one
 * per closer. A matched mark is skipped whole, while an unmatched opener only advances one byte.
 */
#include "host/snapshots/mark_counts.h"

#include "host/snapshots/next_occurrence.h"

namespace lorvane::snapshots {

MarkCounts count_marks(std::string_view text) {
  MarkCounts counts;
  NextOccurrence strike_end(text, "~~");
  NextOccurrence highlight_end(text, "==}");
  NextOccurrence note_end(text, "<<}");
  size_t p = 0;
  while (p < text.size()) {
    // Every delimiter starts with "~" or "{"; bytes before the next one are plain.
    p = text.find_first_of("~{", p);
    if (p == std::string_view::npos) break;
    const std::string_view rest = text.substr(p);
    if (rest.starts_with("~~")) {
      // A strike's closer is the same "~~", searched for from after the opener. So "~~a~~~~b~~"
      // counts two strikes.
      if (const size_t q = strike_end.at_or_after(p + 2); q != NextOccurrence::npos) {
        ++counts.strike;
        p = q + 2;
        continue;
      }
    } else if (rest.starts_with("{==")) {
      if (const size_t q = highlight_end.at_or_after(p + 3); q != NextOccurrence::npos) {
        const size_t r = q + 3;
        // Only a note starting right after "==}" makes a comment. Any gap, even a space, leaves a
        // highlight and a separate note.
        if (text.substr(r, 3) == "{>>") {
          if (const size_t s = note_end.at_or_after(r + 3); s != NextOccurrence::npos) {
            ++counts.comment;
            p = s + 3;
            continue;
          }
        }
        // Also reached when the following note has no closer: the highlight still counts, and
        // scanning resumes at that "{>>", which then advances as plain text.
        ++counts.highlight;
        p = r;
        continue;
      }
    } else if (rest.starts_with("{>>")) {
      if (const size_t q = note_end.at_or_after(p + 3); q != NextOccurrence::npos) {
        ++counts.note;
        p = q + 3;
        continue;
      }
    }
    ++p;
  }
  return counts;
}

}  // namespace lorvane::snapshots
