#pragma once
// The beat-sheet templates shipped with the application, written into the
// storage root's templates folder whenever one is missing.
#include <span>
#include <string_view>

namespace lorvane::store {

struct BuiltinTemplate {
  std::string_view id;
  std::string_view text;
};

// In the order they are written.
std::span<const BuiltinTemplate> builtin_templates();

}  // namespace lorvane::store
