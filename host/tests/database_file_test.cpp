// Where the activity database lives, and the take-over of a database left at
// the former location inside the storage root.
#include "host/startup/database_file.h"

#include <gtest/gtest.h>

#include "db/migrations.h"
#include "db/sql_bridge.h"
#include "host/tests/test_support.h"

namespace lorvane::startup {
namespace {

using testing::TempHome;
namespace fs = std::filesystem;

std::string url_of(const fs::path& file) {
  return "sqlite:" + file.string();
}

// An activity database at `file` whose newest rows are only in its -wal file,
// copied with its companions to `copy_to` while still open (as a crash would
// leave it).
void make_live_database_copy(const fs::path& file, const fs::path& copy_to) {
  fs::create_directories(file.parent_path());
  db::SqlBridge bridge;
  bridge.register_migrations(url_of(file), db::activity_migrations());
  ASSERT_TRUE(bridge.load(url_of(file)).ok());
  ASSERT_TRUE(
      bridge.execute(url_of(file), "PRAGMA wal_autocheckpoint = 0", db::Json::array()).ok());
  ASSERT_TRUE(
      bridge
          .execute(url_of(file),
                   "INSERT INTO tasks (text, created_at) VALUES ($1, '2023-01-02T03:04:05.000Z')",
                   db::Json::array({"kept in the wal"}))
          .ok());
  fs::create_directories(copy_to);
  for (const char* name : {"lorvane.db", "lorvane.db-wal", "lorvane.db-shm"}) {
    ASSERT_TRUE(fs::exists(file.parent_path() / name)) << name;
    fs::copy_file(file.parent_path() / name, copy_to / name);
  }
}

TEST(database_file, takes_over_the_legacy_database_with_its_wal_and_shm) {
  TempHome home;
  const fs::path legacy_dir = home.root() / "data";
  make_live_database_copy(home.home() / "scratch" / "lorvane.db", legacy_dir);

  std::vector<std::string> log;
  const fs::path file = db_file([&log](const std::string& line) { log.push_back(line); });
  EXPECT_EQ(file, home.data_home() / "Lorvane" / "lorvane.db");
  for (const char* name : {"lorvane.db", "lorvane.db-wal", "lorvane.db-shm"}) {
    EXPECT_EQ(testing::read_all(file.parent_path() / name), testing::read_all(legacy_dir / name))
        << name;
  }
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "migrating db from legacy location:\n  \"" +
                        (legacy_dir / "lorvane.db").string() + "\"\n  → \"" + file.string() + "\"");

  // The taken-over file loads under the registered URL without re-running
  // anything, and the rows that were only in the -wal file are there.
  db::SqlBridge bridge;
  bridge.register_migrations(db_url_for(file), db::activity_migrations());
  auto loaded = bridge.load(db_url_for(file));
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_EQ(bridge.select(*loaded, "SELECT text, status FROM tasks", db::Json::array()).value(),
            db::Json::parse(R"([{"text": "kept in the wal", "status": "open"}])"));

  // Once the new file exists, later starts leave both locations alone.
  log.clear();
  EXPECT_EQ(db_file([&log](const std::string& line) { log.push_back(line); }), file);
  EXPECT_TRUE(log.empty());
}

TEST(database_file, existing_database_wins_over_the_legacy_one) {
  TempHome home;
  const fs::path file = home.data_home() / "Lorvane" / "lorvane.db";
  testing::write_all(file, "current");
  testing::write_all(home.root() / "data" / "lorvane.db", "legacy");
  EXPECT_EQ(db_file([](const std::string&) {}), file);
  EXPECT_EQ(testing::read_all(file), "current");
  EXPECT_FALSE(fs::exists(file.parent_path() / "lorvane.db-wal"));
}

TEST(database_file, profiles_have_their_own_database_and_url) {
  TempHome home;
  home.set_profile("Demo 1");
  testing::write_all(home.root() / "_Demo1" / "data" / "lorvane.db", "legacy of Demo1");
  const fs::path file = db_file([](const std::string&) {});
  EXPECT_EQ(file, home.data_home() / "Lorvane" / "_Demo1" / "lorvane.db");
  EXPECT_EQ(testing::read_all(file), "legacy of Demo1");
  EXPECT_EQ(db_url_for(file), "sqlite:" + file.string());
}

}  // namespace
}  // namespace lorvane::startup
