#pragma once
#include <string>
#include <string_view>

namespace lorvane::db {

// The 32 raw bytes of the SHA-256 digest of `text`, as stored beside every
// applied migration.
std::string sha256_digest(std::string_view text);

}  // namespace lorvane::db
