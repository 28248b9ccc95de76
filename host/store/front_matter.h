#pragma once
// The name and tagline of a compendium entry, read from its front matter for
// the compendium list. This is a line-based reading, not a YAML parse: it
// never fails, and an entry whose front matter it cannot find simply has none.
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::store {

struct FrontMatter {
  std::optional<std::string> name;
  std::optional<std::string> tagline;
};

FrontMatter read_front_matter(std::string_view text);

}  // namespace lorvane::store
