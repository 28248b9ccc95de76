#pragma once
// Words as the snapshot figures count them: maximal runs of characters that are
// not Unicode White_Space, taken from the stripped text (notes removed,
// highlights unwrapped). Punctuation, tildes and colour tags belong to the word
// they touch.
#include <cstddef>
#include <string_view>

#include "host/support/unicode.h"

namespace lorvane::snapshots {

// Number of word tokens of the text after stripping editorial marks.
size_t count_words(std::string_view text);

// Calls fn(token) for every word token of an already stripped text, in order.
template <class Fn>
void for_each_word_token(std::string_view stripped, Fn&& fn) {
  size_t start = 0;
  bool in_word = false;
  for (size_t i = 0; i < stripped.size();) {
    const size_t at = i;
    const unsigned char b = static_cast<unsigned char>(stripped[i]);
    bool space;
    if (b < 0x80) {  // ASCII: tab to carriage return and space are its only White_Space
      space = b == ' ' || (b >= '\t' && b <= '\r');
      ++i;
    } else {
      space = is_white_space(decode_utf8(stripped, i));
    }
    if (space && in_word) fn(stripped.substr(start, at - start));
    if (!space && !in_word) start = at;
    in_word = !space;
  }
  if (in_word) fn(stripped.substr(start));
}

}  // namespace lorvane::snapshots
