/*
 * Cleans text that will become part of one file or folder name, walking it a code point at a time
 * and copying each kept character's bytes unchanged.
 */
#include "host/store/file_name_characters.h"

#include "host/support/unicode.h"

namespace lorvane::store {

std::string replace_unsafe_file_name_characters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for_each_code_point(text, [&](char32_t c, size_t at, size_t len) {
    // C0 controls, DEL and the C1 range up to U+009F are dropped outright, leaving no gap.
    if (c <= 0x1F || (c >= 0x7F && c <= 0x9F)) return;
    if (c < 0x80 &&
        std::string_view("\"*/:<>?\\|").find(static_cast<char>(c)) != std::string_view::npos) {
      out += ' ';
      return;
    }
    out.append(text.substr(at, len));
  });
  return out;
}

}  // namespace lorvane::store
