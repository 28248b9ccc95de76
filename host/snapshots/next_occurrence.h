#pragma once
// Forward search for a delimiter that remembers its last answer.
//
// The counting scans look for a closer "in the whole rest of the text" from
// every opener. Asked naively, a body full of unmatched openers ("{=={=={==")
// rescans the tail once per opener and turns a save quadratic. The first
// occurrence at or after `from` is the same for every `from` between the
// previous search start and the previous hit (and "none" stays "none" further
// on), so each byte of the text is searched at most about once per delimiter.
#include <cstddef>
#include <string_view>

namespace lorvane::snapshots {

class NextOccurrence {
 public:
  NextOccurrence(std::string_view text, std::string_view needle) : text_(text), needle_(needle) {}

  // The first position at or after `from` where the needle starts, or npos.
  size_t at_or_after(size_t from) {
    const bool cached = searched_ && searched_from_ <= from && (found_ == npos || found_ >= from);
    if (!cached) {
      found_ = text_.find(needle_, from);
      searched_from_ = from;
      searched_ = true;
    }
    return found_;
  }

  static constexpr size_t npos = std::string_view::npos;

 private:
  std::string_view text_;
  std::string_view needle_;
  bool searched_ = false;
  size_t searched_from_ = 0;
  size_t found_ = npos;
};

}  // namespace lorvane::snapshots
