#pragma once
// The one check the Host makes on outline text: it must be exactly one
// well-formed YAML 1.2 document. What the document says is the UI's business.
#include <string_view>

#include "host/support/result.h"

namespace lorvane::store {

// Refusals read "invalid yaml: " followed by the reader's description.
Status validate_yaml(std::string_view text);

}  // namespace lorvane::store
