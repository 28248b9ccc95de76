#pragma once
// Unicode properties through ICU, on UTF-8 text. Invalid sequences decode as
// U+FFFD so a scan never stops early.
#include <string>
#include <string_view>

namespace lorvane {

// Calls fn(code_point, byte_offset, byte_length) for every character.
template <class Fn>
void for_each_code_point(std::string_view text, Fn&& fn);

bool is_white_space(char32_t c);   // the White_Space property
bool is_alphanumeric(char32_t c);  // Alphabetic, or a Number category (Nd, Nl, No)
std::string_view trim_white_space(std::string_view text);
// Full Unicode lower-case mapping of the whole text.
std::string to_lower(std::string_view text);
// Number of maximal runs of characters that are not white space.
size_t count_white_space_separated(std::string_view text);

// Decodes one character at text[i]; returns it and advances i.
char32_t decode_utf8(std::string_view text, size_t& i);

template <class Fn>
void for_each_code_point(std::string_view text, Fn&& fn) {
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t c = decode_utf8(text, i);
    fn(c, start, i - start);
  }
}

}  // namespace lorvane
