#include "db/migrations.h"

namespace lorvane::db {

const std::vector<Migration>& activity_migrations() {
  static const std::vector<Migration> kMigrations;  // filled in with the schema
  return kMigrations;
}

}  // namespace lorvane::db
