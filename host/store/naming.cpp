/*
 * Turns names arriving from the UI into strings that can stand as a single path component. Project
 * and template names keep only letters, digits, spaces, "-" and "_". Doc types and compendium
 * kinds must match a fixed list exactly, and scene ids must have the 36-character hexadecimal
 * form. Display file names are cleaned and their white space collapsed for the folder export. Each
 * character-level rule walks the text with for_each_code_point, and each character copied out goes
 * through append_utf8.
 */
#include "host/store/naming.h"

#include <algorithm>

#include "host/support/unicode.h"
#include "host/support/utf8.h"

namespace lorvane::store {
namespace {

// Appends one decoded character; bytes that did not decode become U+FFFD, so
// names built here are always valid UTF-8.
void append_utf8(std::string& out, std::string_view text, size_t at, size_t len) {
  const std::string_view bytes = text.substr(at, len);
  if (is_valid_utf8(bytes)) {
    out.append(bytes);
  } else {
    out.append("\xEF\xBF\xBD");
  }
}

bool is_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::string sanitize_name(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for_each_code_point(text, [&](char32_t c, size_t at, size_t len) {
    // Invalid bytes decode as U+FFFD, which is not kept.
    if (c == U' ' || c == U'-' || c == U'_' || is_alphanumeric(c)) append_utf8(kept, text, at, len);
  });
  // Only ASCII spaces are trimmed, and inner runs stay: "  my  book " becomes "my  book". Text in
  // which nothing is kept, such as "../", returns empty, which project_path and load_template
  // refuse.
  const size_t first = kept.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = kept.find_last_not_of(' ');
  return kept.substr(first, last - first + 1);
}

Result<std::string> sanitize_doc_type(std::string_view text) {
  if (std::find(kDocTypes.begin(), kDocTypes.end(), text) != kDocTypes.end())
    return std::string(text);
  return error("unknown doc type: " + std::string(text));
}

Result<std::string> sanitize_compendium_kind(std::string_view text) {
  if (std::find(kCompendiumKinds.begin(), kCompendiumKinds.end(), text) != kCompendiumKinds.end())
    return std::string(text);
  return error("unknown compendium kind: " + std::string(text));
}

bool is_valid_scene_id(std::string_view id) {
  // Both upper- and lower-case hex digits pass, and an accepted id contains no dots or path
  // separators.
  if (id.size() != 36) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    const bool hyphen_slot = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen_slot ? id[i] != '-' : !is_hex(id[i])) return false;
  }
  return true;
}

std::string replace_unsafe_file_name_characters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for_each_code_point(text, [&](char32_t c, size_t at, size_t len) {
    if (c <= 0x1F || (c >= 0x7F && c <= 0x9F)) return;
    if (c < 0x80 &&
        std::string_view("\"*/:<>?\\|").find(static_cast<char>(c)) != std::string_view::npos) {
      out += ' ';
      return;
    }
    append_utf8(out, text, at, len);
  });
  return out;
}

std::string sanitize_display_filename(std::string_view title) {
  const std::string cleaned = replace_unsafe_file_name_characters(title);
  // Collapse runs of white space to single spaces, dropping them at both ends.
  std::string joined;
  bool pending_space = false;
  for_each_code_point(cleaned, [&](char32_t c, size_t at, size_t len) {
    if (is_white_space(c)) {
      // pending_space is set only after some text has been kept, so leading white space is
      // dropped, and trailing white space leaves a flag that is never used; "  a :: b  " becomes
      // "a b".
      pending_space = !joined.empty();
      return;
    }
    if (pending_space) joined += ' ';
    pending_space = false;
    append_utf8(joined, cleaned, at, len);
  });
  while (!joined.empty() && joined.back() == '.') joined.pop_back();
  return joined.empty() ? "untitled" : joined;
}

}  // namespace lorvane::store
