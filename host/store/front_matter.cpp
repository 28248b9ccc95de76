#include "host/store/front_matter.h"

#include "host/support/unicode.h"

namespace lorvane::store {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view strip_char(std::string_view text, char c) {
  while (!text.empty() && text.front() == c) text.remove_prefix(1);
  while (!text.empty() && text.back() == c) text.remove_suffix(1);
  return text;
}

// The value after "key:" with white space, then double quotes, then single
// quotes taken off both ends. Escapes are left as written.
std::string field_value(std::string_view rest) {
  return std::string(strip_char(strip_char(trim_white_space(rest), '"'), '\''));
}

}  // namespace

FrontMatter read_front_matter(std::string_view text) {
  FrontMatter out;
  while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (!text.starts_with("---")) return out;
  text.remove_prefix(3);
  while (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  const size_t close = text.find("\n---");
  if (close == std::string_view::npos) return out;
  std::string_view block = text.substr(0, close);

  while (true) {
    const size_t end = block.find('\n');
    std::string_view line = block.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = trim_white_space(line);
    // The last line giving a key wins.
    if (line.starts_with("name:")) {
      out.name = field_value(line.substr(5));
    } else if (line.starts_with("tagline:")) {
      out.tagline = field_value(line.substr(8));
    }
    if (end == std::string_view::npos) break;
    block.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace lorvane::store
