/*
 * Tests the line-based JSON protocol. handle_stdio_line takes one request line, dispatches it
 * through the CommandTable built from HostServices, and returns a single-line reply that echoes
 * the request's id. The second test starts the built binary with --serve-stdio, feeds it a file of
 * requests on stdin and reads every reply from a pipe. It checks that replies come back in request
 * order, one per line, that a bad line gets an error reply without stopping the server, and that
 * the process exits with status 0.
 */
#include "host/commands/stdio_server.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "host/commands/registry.h"
#include "host/tests/test_support.h"

namespace lorvane::commands {
namespace {

using lorvane::testing::TempHome;

// The id is echoed as given, number or string, and is null when the line is not a JSON object.
// Command names are case-sensitive, and a missing args object behaves like an empty one. A request
// carrying grant_folder instead of cmd records a folder grant and replies ok null.
TEST(stdio_server, answers_requests_and_survives_malformed_lines) {
  TempHome home;
  HostServices services;
  const CommandTable table = build_command_table(services);
  const struct {
    std::string request, reply;
  } cases[] = {
      {R"({"id":1,"cmd":"get_profile","args":{}})", R"({"id":1,"ok":"default"})"},
      {R"({"id":"a","cmd":"get_profile"})", R"({"id":"a","ok":"default"})"},
      {R"({"id":2,"cmd":"append_telemetry","args":{"line":"x"}})",
       R"({"id":2,"err":"telemetry disabled in release builds"})"},
      {R"({"id":3,"cmd":"Get_Profile","args":{}})",
       R"({"id":3,"err":"command Get_Profile not found"})"},
      {R"({"id":4,"cmd":"append_telemetry","args":{}})",
       R"({"id":4,"err":"invalid args `line` for command `append_telemetry`: missing required key"})"},
      {R"({"id":5,"cmd":7})", R"({"id":5,"err":"malformed request: `cmd` must be a string"})"},
      {R"(not json)", R"({"id":null,"err":"malformed request: not a JSON object"})"},
      {R"([1,2])", R"({"id":null,"err":"malformed request: not a JSON object"})"},
      {R"({"id":6,"grant_folder":"/tmp"})", R"({"id":6,"ok":null})"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(handle_stdio_line(table, services, c.request), c.reply) << c.request;
  // The grant recorded by the last case also covers paths below the granted folder.
  EXPECT_TRUE(services.grants.allows_folder("/tmp/x"));
}

// The real binary, started as the UI's integration tests start it.
TEST(stdio_server, binary_serves_in_order_with_a_private_home) {
  const char* binary = std::getenv("LORVANE_BINARY");
  // Skipped unless LORVANE_BINARY names the executable to start.
  if (binary == nullptr) GTEST_SKIP() << "LORVANE_BINARY not set";
  TempHome home;
  const auto input = home.home() / "requests.jsonl";
  std::ofstream(input) << "{\"id\":1,\"cmd\":\"get_profile\"}\n"
                       << "garbage\n"
                       << "{\"id\":2,\"cmd\":\"lorvane_dir\"}\n";
  const std::string command =
      std::string(binary) + " --serve-stdio < " + input.string() + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  EXPECT_EQ(::pclose(pipe), 0);
  EXPECT_EQ(out,
            "{\"id\":1,\"ok\":\"default\"}\n"
            "{\"id\":null,\"err\":\"malformed request: not a JSON object\"}\n"
            "{\"id\":2,\"ok\":\"" +
                home.root().string() + "\"}\n");
  // The served process also creates the Default project inside the private home.
  EXPECT_TRUE(std::filesystem::is_directory(home.root() / "projects" / "Default"));
}

}  // namespace
}  // namespace lorvane::commands
