// The snapshot commands as the UI reaches them: JSON requests through the
// stdio protocol, in process and through the real binary.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "host/commands/registry.h"
#include "host/commands/stdio_server.h"
#include "host/tests/test_support.h"

namespace lorvane::commands {
namespace {

constexpr const char* kScene = "123e4567-e89b-12d3-a456-426614174000";

class snapshot_commands : public ::testing::Test {
 protected:
  // Sends one command; returns the reply's "ok" value or "err" text as JSON.
  Json call(const std::string& cmd, Json args) {
    Json request = {{"id", 1}, {"cmd", cmd}, {"args", std::move(args)}};
    const Json reply = Json::parse(handle_stdio_line(table, services, request.dump()));
    // A failed reply is wrapped as {"err": text}, so errors and results compare with one
    // EXPECT_EQ.
    return reply.contains("ok") ? reply["ok"] : Json{{"err", reply["err"]}};
  }
  // Builds arguments naming the test scene; update merges extra or overriding keys over these
  // defaults.
  Json scene(Json more = Json::object()) {
    Json args = {{"project", "Novel"}, {"surfaceKind", "scene"}, {"surfaceId", kScene}};
    args.update(more);
    return args;
  }

  // Members initialise in declaration order, so the temporary home exists before the services and
  // the command table built from them.
  testing::TempHome home;
  HostServices services;
  CommandTable table = build_command_table(services);
};

TEST_F(snapshot_commands, save_list_load_and_delete_answer_as_records) {
  // The first save has a label, 40 active seconds and an explicit null zeroWordDelta, which is
  // accepted. A highlight directly followed by {>>...<<} counts as a single comment mark, and only
  // One and two count as words.
  EXPECT_EQ(call("save_snapshot", scene({{"timestamp", "2025-03-14_09-05-07"},
                                         {"body", "One {==two==}{>>n<<}"},
                                         {"label", "First!"},
                                         {"activeSeconds", 40},
                                         {"zeroWordDelta", nullptr}})),
            nullptr);
  EXPECT_EQ(call("save_snapshot",
                 scene({{"timestamp", "2025-03-14_09-10-00"}, {"body", "One two three"}})),
            nullptr);

  // The listing is newest first, so the labelled save sits at index 1.
  const Json listed = call("list_snapshots", scene());
  ASSERT_EQ(listed.size(), 2u);
  // Each record flattens the timestamp, label and sidecar fields. With no earlier snapshot, the
  // since-last and lifetime figures are equal: 2 words and 1 mark.
  EXPECT_EQ(listed[1].dump(),
            R"({"timestamp":"2025-03-14_09-05-07","label":"First!","word_count":2,)"
            R"("words_added_since_last":2,"words_deleted_since_last":0,)"
            R"("mark_counts":{"strike":0,"highlight":0,"comment":1,"note":0},"total_marks":1,)"
            R"("lifetime_words_added":2,"lifetime_words_deleted":0,"lifetime_marks_created":1,)"
            R"("has_lifetime_counters":true,"active_seconds":40})");
  EXPECT_EQ(listed[0]["timestamp"], "2025-03-14_09-10-00");
  // An unlabelled entry still has a label key, set to null. three is its only new word, so one
  // word is added.
  EXPECT_EQ(listed[0]["label"], nullptr);
  EXPECT_EQ(listed[0]["words_added_since_last"], 1);

  const Json loaded = call("load_snapshot", scene({{"timestamp", "2025-03-14_09-10-00"}}));
  EXPECT_EQ(loaded["body"], "One two three");
  // Unlike the listing, the loaded sidecar omits label when there is none; char_count 13 is the
  // length of "One two three".
  EXPECT_FALSE(loaded["sidecar"].contains("label"));
  EXPECT_EQ(loaded["sidecar"]["char_count"], 13);
  // The first key is word_count, not the alphabetically earlier active_seconds or char_count, so
  // the reply keeps the sidecar's written key order.
  EXPECT_EQ(loaded["sidecar"].begin().key(), "word_count");

  const Json scenes = call("list_project_scene_snapshots", {{"project", "Novel"}});
  ASSERT_TRUE(scenes.is_object());
  // The project-wide scene list is an object keyed by scene id whose value equals the per-surface
  // listing. With no compendium snapshots, its counterpart is an empty object.
  EXPECT_EQ(scenes[kScene], listed);
  EXPECT_EQ(call("list_project_compendium_snapshots", {{"project", "Novel"}}), Json::object());

  // The newest snapshot is refused. The older one can go, after which loading it names the missing
  // timestamp.
  EXPECT_EQ(call("delete_snapshot", scene({{"timestamp", "2025-03-14_09-10-00"}})),
            (Json{{"err",
                   "cannot delete the newest revision \xE2\x80\x94 it carries the lifetime "
                   "counters"}}));
  EXPECT_EQ(call("delete_snapshot", scene({{"timestamp", "2025-03-14_09-05-07"}})), nullptr);
  EXPECT_EQ(call("load_snapshot", scene({{"timestamp", "2025-03-14_09-05-07"}})),
            (Json{{"err", "snapshot not found: 2025-03-14_09-05-07"}}));
}

TEST_F(snapshot_commands, compendium_surfaces_are_keyed_by_kind_and_slug) {
  // A compendium surface is keyed as kind/id in the project-wide listing.
  EXPECT_EQ(call("save_snapshot", {{"project", "Novel"},
                                   {"surfaceKind", "characters"},
                                   {"surfaceId", "ada"},
                                   {"timestamp", "2025-03-14_09-05-07"},
                                   {"body", "Ada"}}),
            nullptr);
  const Json all = call("list_project_compendium_snapshots", {{"project", "Novel"}});
  ASSERT_TRUE(all.contains("characters/ada"));
  EXPECT_EQ(all["characters/ada"][0]["word_count"], 1);
}

TEST_F(snapshot_commands, arguments_of_the_wrong_type_are_refused_before_anything_runs) {
  // Each case replaces one key of otherwise valid save arguments, and the refusal must quote that
  // key in backticks. activeSeconds must be a whole number from 0 to 4294967295, label must be
  // text and zeroWordDelta must not be a string.
  const Json base = scene({{"timestamp", "t"}, {"body", "b"}});
  const struct {
    const char* key;
    Json value;
  } cases[] = {
      {"body", nullptr},         {"label", 3},
      {"activeSeconds", -1},     {"activeSeconds", "5"},
      {"activeSeconds", 1.5},    {"activeSeconds", 4294967296ull},
      {"zeroWordDelta", "true"}, {"surfaceKind", nullptr},
  };
  for (const auto& c : cases) {
    Json args = base;
    args[c.key] = c.value;
    const Json reply = call("save_snapshot", args);
    ASSERT_TRUE(reply.contains("err")) << c.key << " " << c.value;
    EXPECT_NE(reply["err"].get<std::string>().find(std::string("`") + c.key + "`"),
              std::string::npos)
        << reply;
  }
  // A missing body is refused too, and the empty listing shows no case wrote anything. The closing
  // save shows that 4294967295 and the timestamp t are accepted.
  Json without_body = base;
  without_body.erase("body");
  EXPECT_TRUE(call("save_snapshot", without_body).contains("err"));
  EXPECT_EQ(call("list_snapshots", scene()), Json::array());  // nothing was written
  EXPECT_EQ(call("save_snapshot",
                 scene({{"timestamp", "t"}, {"body", "b"}, {"activeSeconds", 4294967295u}})),
            nullptr);
}

TEST_F(snapshot_commands, the_real_binary_serves_them_over_stdio) {
  // Runs only when LORVANE_BINARY names the built program.
  const char* binary = std::getenv("LORVANE_BINARY");
  if (binary == nullptr) GTEST_SKIP() << "LORVANE_BINARY not set";
  const auto input = home.home() / "requests.jsonl";
  // Three requests, one per line: a save, a listing, and a load with the unknown surface kind doc.
  testing::write_all(
      input,
      std::string(R"({"id":1,"cmd":"save_snapshot","args":{"project":"P","surfaceKind":"scene",)") +
          R"("surfaceId":")" + kScene + R"(","timestamp":"2025-01-01_00-00-00","body":"a b"}})" +
          "\n" + R"({"id":2,"cmd":"list_snapshots","args":{"project":"P","surfaceKind":"scene",)" +
          R"("surfaceId":")" + kScene + R"("}})" + "\n" +
          R"({"id":3,"cmd":"load_snapshot","args":{"project":"P","surfaceKind":"doc",)" +
          R"("surfaceId":"x","timestamp":"t"}})" + "\n");
  // The program reads the request file on standard input, and stderr is discarded so only replies
  // reach the pipe.
  const std::string command =
      std::string("'") + binary + "' --serve-stdio < '" + input.string() + "' 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<Json> replies;
  char line[8192];
  while (std::fgets(line, sizeof line, pipe) != nullptr) replies.push_back(Json::parse(line));
  // Exit status 0 shows that one failed request does not fail the process.
  EXPECT_EQ(::pclose(pipe), 0);
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[0].dump(), R"({"id":1,"ok":null})");
  EXPECT_EQ(replies[1]["ok"][0]["word_count"], 2);
  // Each reply echoes its request's id, and a failed request answers with err alone.
  EXPECT_EQ(replies[2].dump(), R"({"id":3,"err":"unknown snapshot surface kind: doc"})");
}

}  // namespace
}  // namespace lorvane::commands
