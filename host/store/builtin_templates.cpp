/*
 * Returns an empty list, so ensure_dirs writes no template files.
 */
#include "host/store/builtin_templates.h"

namespace lorvane::store {

std::span<const BuiltinTemplate> builtin_templates() {
  return {};
}

}  // namespace lorvane::store
