/*
 * Drives the storage commands through CommandTable::dispatch the way the UI does, using a Host
 * fixture that owns a TempHome, the HostServices and the table built from them. Arguments are
 * written as JSON text and parsed before dispatch. Replies are checked as JSON, including the key
 * order of the storage info object and the exact error strings returned in place of failures.
 */
#include <gtest/gtest.h>

#include "host/commands/registry.h"
#include "host/tests/test_support.h"

namespace lorvane::commands {
namespace {

using lorvane::testing::TempHome;
using lorvane::testing::write_all;

// The table is built from services during member initialisation, so services must stay declared
// above table.
struct Host {
  TempHome home;
  HostServices services;
  CommandTable table = build_command_table(services);
  // An empty args string defaults to "{}", so commands without arguments are run with an empty
  // object.
  Result<Json> run(const std::string& cmd, const std::string& args = "{}") {
    return table.dispatch(cmd, Json::parse(args));
  }
};

TEST(storage_commands, storage_info_keys_in_order) {
  Host h;
  auto info = h.run("get_storage_path");
  ASSERT_TRUE(info.ok());
  EXPECT_EQ(info->dump(), "{\"path\":\"" + h.home.root().string() + "\",\"projects_path\":\"" +
                              (h.home.root() / "projects").string() + "\",\"is_custom\":false}");

  const auto chosen = h.home.home() / "Writing";
  // The argument key is camelCase newPath, and a trailing "projects" is stripped here just as in
  // set_storage_path.
  info = h.run("set_storage_path", "{\"newPath\":\"" + chosen.string() + "/projects\"}");
  ASSERT_TRUE(info.ok()) << info.error();
  EXPECT_EQ((*info)["path"], chosen.string());
  EXPECT_EQ((*info)["is_custom"], true);
  // The next command resolves the new root; its folders appear when ensure_dirs runs.
  EXPECT_EQ(h.run("lorvane_dir").value(), chosen.string());
  EXPECT_TRUE(std::filesystem::is_directory(chosen / "templates"));

  // Left out and null both mean the default folder.
  for (const char* args : {"{}", "{\"newPath\":null}", "{\"newPath\":\"   \"}"}) {
    info = h.run("set_storage_path", args);
    ASSERT_TRUE(info.ok());
    EXPECT_EQ((*info)["is_custom"], false) << args;
  }
}

TEST(storage_commands, db_url_profile_and_telemetry) {
  Host h;
  h.home.set_profile("Demo 1");
  // The profile "Demo 1" is reduced to "Demo1" before the commands use it.
  EXPECT_EQ(h.run("get_profile").value(), "Demo1");
  EXPECT_EQ(h.run("db_url").value(),
            "sqlite:" + (h.home.data_home() / "Lorvane" / "_Demo1" / "lorvane.db").string());
  // Asking for db_url under this profile leaves the profile's projects folder in place under
  // "_Demo1".
  EXPECT_TRUE(std::filesystem::is_directory(h.home.root() / "_Demo1" / "projects"));
  EXPECT_EQ(h.run("append_telemetry", R"({"line":"anything"})").error(),
            "telemetry disabled in release builds");
}

TEST(storage_commands, open_storage_folder_asks_the_opener_for_a_file_address) {
  Host h;
  std::string opened;
  // The opener is replaced by a recorder that captures the address and reports success.
  h.services.open_uri = [&](const std::string& uri) -> Status {
    opened = uri;
    return {};
  };
  h.run("set_storage_path", "{\"newPath\":\"" + (h.home.home() / "My Books").string() + "\"}")
      .value();
  EXPECT_TRUE(h.run("open_storage_folder").ok());
  EXPECT_EQ(opened, "file://" + h.home.home().string() + "/My%20Books");

  h.services.open_uri = [](const std::string&) -> Status { return error("no handler"); };
  // A failure from the opener passes its message through unchanged as the command's error.
  EXPECT_EQ(h.run("open_storage_folder").error(), "no handler");
}

TEST(storage_commands, unusable_root_is_an_error_not_a_crash) {
  Host h;
  write_all(h.home.root(), "file in the way");
  // Both commands return the raw OS error text as an error instead of crashing.
  EXPECT_EQ(h.run("lorvane_dir").error(), "Not a directory (os error 20)");
  EXPECT_EQ(h.run("db_url").error(), "Not a directory (os error 20)");
}

}  // namespace
}  // namespace lorvane::commands
