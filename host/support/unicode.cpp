/*
 * Wraps ICU character properties and case mapping for UTF-8 text. decode_utf8 is the shared
 * decoder used by for_each_code_point, trim_white_space, and the non-ASCII branch of
 * count_white_space_separated.
 */
#include "host/support/unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace lorvane {

char32_t decode_utf8(std::string_view text, size_t& i) {
  UChar32 c;
  int32_t pos = 0;
  // U8_NEXT works on int32_t offsets; decode from a window at i.
  const auto* s = reinterpret_cast<const uint8_t*>(text.data() + i);
  // At most 4 bytes are offered, the longest valid sequence, so the int32_t length cannot
  // overflow. i must be below text.size().
  const int32_t len = static_cast<int32_t>(std::min<size_t>(text.size() - i, 4));
  U8_NEXT(s, pos, len, c);
  i += static_cast<size_t>(pos);
  // U8_NEXT gives a negative value for an ill-formed sequence after consuming at least one byte,
  // so callers' loops always advance.
  return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

bool is_white_space(char32_t c) {
  return u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool is_alphanumeric(char32_t c) {
  const auto cp = static_cast<UChar32>(c);
  if (u_hasBinaryProperty(cp, UCHAR_ALPHABETIC)) return true;
  const int8_t cat = u_charType(cp);
  return cat == U_DECIMAL_DIGIT_NUMBER || cat == U_LETTER_NUMBER || cat == U_OTHER_NUMBER;
}

std::string_view trim_white_space(std::string_view text) {
  size_t begin = text.size();
  size_t end = 0;
  for_each_code_point(text, [&](char32_t c, size_t at, size_t len) {
    if (is_white_space(c)) return;
    // begin starts at text.size() as a "nothing seen yet" marker. For "  ab " it becomes 2 and end
    // becomes 4, giving "ab".
    if (begin == text.size()) begin = at;
    end = at + len;
  });
  if (begin == text.size()) return text.substr(0, 0);
  return text.substr(begin, end - begin);
}

std::string to_lower(std::string_view text) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // The root locale applies no language-specific mappings, so the result does not depend on the
  // user's locale.
  u.toLower(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

size_t count_white_space_separated(std::string_view text) {
  size_t count = 0;
  bool in_word = false;
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    bool space;
    if (b < 0x80) {  // ASCII fast path: the hot case for prose
      // Space and tab through carriage return are the only ASCII White_Space characters, so this
      // matches is_white_space. For example, "a  b\n" counts 2.
      space = b == ' ' || (b >= '\t' && b <= '\r');
      ++i;
    } else {
      space = is_white_space(decode_utf8(text, i));
    }
    if (!space && !in_word) ++count;
    in_word = !space;
  }
  return count;
}

}  // namespace lorvane
