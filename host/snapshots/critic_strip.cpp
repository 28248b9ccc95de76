/*
 * Builds the text used for word counting in one left-to-right pass. Plain runs are copied, a
 * complete note is dropped, and a complete highlight is replaced by its inner text. One
 * NextOccurrence per closer keeps repeated unmatched openers from rescanning the tail.
 */
#include "host/snapshots/critic_strip.h"

#include "host/snapshots/next_occurrence.h"

namespace lorvane::snapshots {

std::string strip_critic_for_words(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  NextOccurrence note_end(text, "<<}");
  NextOccurrence highlight_end(text, "==}");
  size_t p = 0;
  while (p < text.size()) {
    // Both openers start with "{"; everything up to the next one is copied as is.
    const size_t brace = text.find('{', p);
    if (brace == std::string_view::npos) {
      out.append(text.substr(p));
      break;
    }
    out.append(text.substr(p, brace - p));
    p = brace;
    const std::string_view opener = text.substr(p, 3);
    if (opener == "{>>") {
      // A note is skipped along with its closer, so "a{>>x<<}b" becomes "ab".
      if (const size_t q = note_end.at_or_after(p + 3); q != NextOccurrence::npos) {
        p = q + 3;
        continue;
      }
    } else if (opener == "{==") {
      if (const size_t q = highlight_end.at_or_after(p + 3); q != NextOccurrence::npos) {
        // The inner text is appended without being scanned again, so a note inside a highlight
        // stays in the output.
        out.append(text.substr(p + 3, q - (p + 3)));
        p = q + 3;
        continue;
      }
    }
    // A "{" that opens nothing complete is copied as one byte, and scanning resumes after it.
    out.push_back(text[p]);
    ++p;
  }
  return out;
}

}  // namespace lorvane::snapshots
