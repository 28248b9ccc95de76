#pragma once
#include <string>
#include <vector>

namespace lorvane::db {

struct Migration {
  int version;
  std::string description;
  std::string sql;
};

// The activity database's migrations, in order. Their text is frozen once shipped.
const std::vector<Migration>& activity_migrations();

}  // namespace lorvane::db
