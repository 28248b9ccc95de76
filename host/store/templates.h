#pragma once
// Beat-sheet templates: every <id>.yaml in the storage root's templates folder.
// Both commands prepare the storage root first, which writes back any built-in
// template the writer removed.
#include <string>
#include <string_view>
#include <vector>

#include "host/support/result.h"

namespace lorvane::store {

// Template ids in byte order.
Result<std::vector<std::string>> list_templates();
// The template's text, unchanged.
Result<std::string> load_template(std::string_view name);

}  // namespace lorvane::store
