#include "db/sql_bridge.h"

namespace lorvane::db {

struct SqlBridge::Impl {};

SqlBridge::SqlBridge() : impl_(new Impl) {}
SqlBridge::~SqlBridge() {
  delete impl_;
}
void SqlBridge::register_migrations(std::string, std::vector<Migration>) {}
Result<std::string> SqlBridge::load(const std::string&) {
  return error("sql bridge not available");
}
Result<Json> SqlBridge::execute(const std::string&, const std::string&, const Json&) {
  return error("sql bridge not available");
}
Result<Json> SqlBridge::select(const std::string&, const std::string&, const Json&) {
  return error("sql bridge not available");
}
Result<bool> SqlBridge::close(const std::string&) {
  return error("sql bridge not available");
}

}  // namespace lorvane::db
