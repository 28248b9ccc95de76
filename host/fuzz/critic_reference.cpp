/*
 * Restates stripping, mark counting and word splitting as plain byte loops. At each position an
 * opening delimiter is tested, and its closer is found by scanning forward one byte at a time. An
 * opener without a closer is kept as ordinary text. Word splitting decodes UTF-8 through ICU and
 * splits on white space.
 */
#include "host/fuzz/critic_reference.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace lorvane::fuzz {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

bool starts_at(std::string_view text, size_t p, std::string_view what) {
  // Guards against both p past the end and a tail too short to hold the match, so probing at
  // text.size() simply returns false.
  if (p > text.size() || text.size() - p < what.size()) return false;
  for (size_t i = 0; i < what.size(); ++i) {
    if (text[p + i] != what[i]) return false;
  }
  return true;
}

size_t naive_find(std::string_view text, std::string_view what, size_t from) {
  for (size_t p = from; p < text.size(); ++p) {
    if (starts_at(text, p, what)) return p;
  }
  return kNone;
}

}  // namespace

std::string reference_strip(std::string_view text) {
  std::string out;
  size_t p = 0;
  while (p < text.size()) {
    if (starts_at(text, p, "{>>")) {
      // Comments {>>…<<} are dropped together with their delimiters, while highlights {==…==} keep
      // their inner text. For example, a{==b==}c{>>x<<}d strips to abcd.
      const size_t q = naive_find(text, "<<}", p + 3);
      if (q != kNone) {
        p = q + 3;
        continue;
      }
    } else if (starts_at(text, p, "{==")) {
      const size_t q = naive_find(text, "==}", p + 3);
      if (q != kNone) {
        for (size_t i = p + 3; i < q; ++i) out.push_back(text[i]);
        p = q + 3;
        continue;
      }
    }
    out.push_back(text[p]);
    ++p;
  }
  return out;
}

snapshots::MarkCounts reference_mark_counts(std::string_view text) {
  snapshots::MarkCounts m;
  size_t p = 0;
  while (p < text.size()) {
    // Strikes are tested first, so ~~ takes any opener inside it. For example, ~~{==a==}~~ counts
    // one strike and nothing else.
    if (starts_at(text, p, "~~")) {
      const size_t q = naive_find(text, "~~", p + 2);
      if (q != kNone) {
        ++m.strike;
        p = q + 2;
        continue;
      }
    }
    if (starts_at(text, p, "{==")) {
      const size_t q = naive_find(text, "==}", p + 3);
      if (q != kNone) {
        const size_t r = q + 3;
        // A highlight followed at once by a closed comment counts as one comment, not as a
        // highlight plus a note. For example, {==a==}{>>b<<} gives comment 1.
        const size_t s = starts_at(text, r, "{>>") ? naive_find(text, "<<}", r + 3) : kNone;
        if (s != kNone) {
          ++m.comment;
          p = s + 3;
        } else {
          ++m.highlight;
          p = r;
        }
        continue;
      }
    }
    if (starts_at(text, p, "{>>")) {
      const size_t q = naive_find(text, "<<}", p + 3);
      if (q != kNone) {
        ++m.note;
        p = q + 3;
        continue;
      }
    }
    ++p;
  }
  return m;
}

std::vector<std::string> reference_word_tokens(std::string_view stripped) {
  std::vector<std::string> tokens;
  std::string current;
  const auto* s = reinterpret_cast<const uint8_t*>(stripped.data());
  const auto length = static_cast<int32_t>(stripped.size());
  int32_t i = 0;
  while (i < length) {
    const int32_t start = i;
    UChar32 c;
    // U8_NEXT moves i past one character, or past ill-formed bytes with c negative. A negative c
    // is never white space, so those bytes stay in the current token.
    U8_NEXT(s, i, length, c);
    const bool space = c >= 0 && u_hasBinaryProperty(c, UCHAR_WHITE_SPACE);
    if (space) {
      if (!current.empty()) tokens.push_back(std::move(current));
      current.clear();
    } else {
      current.append(stripped.substr(start, i - start));
    }
  }
  if (!current.empty()) tokens.push_back(std::move(current));
  return tokens;
}

}  // namespace lorvane::fuzz
