// The store commands as the UI reaches them: names, argument checks, reply
// shapes, write grants and hostile names, through the real command table.
#include <gtest/gtest.h>

#include "host/commands/registry.h"
#include "host/commands/stdio_server.h"
#include "host/tests/test_support.h"

namespace lorvane::commands {
namespace {

using lorvane::testing::read_all;
using lorvane::testing::TempHome;
using lorvane::testing::write_all;
namespace fs = std::filesystem;

// Fixed scene id in UUID form, used wherever a command needs a sceneId.
constexpr const char* kId = "123e4567-e89b-12d3-a456-426614174000";

// Each test gets its own TempHome, HostServices and command table. table_ is initialised from
// services_, so services_ must stay declared above it.
class StoreCommands : public ::testing::Test {
 protected:
  // Dispatches a JSON object directly, so wrongly typed arguments reach the command's own checks
  // without going through text parsing.
  Result<Json> run(std::string_view cmd, Json args = Json::object()) {
    return table_.dispatch(cmd, args);
  }
  std::string reply(std::string_view cmd, Json args = Json::object()) {
    auto r = run(cmd, std::move(args));
    // Folds success and failure into one string, the reply dumped as JSON or "error: " plus the
    // message, so one comparison covers both.
    return r ? r->dump() : "error: " + r.error();
  }
  // For requests whose outcome the test checks on disk instead.
  void attempt(std::string_view cmd, Json args) { (void)run(cmd, std::move(args)); }
  // Path of a project folder under the default storage root, "Novel" unless named.
  fs::path project(const std::string& name = "Novel") const {
    return home_.root() / "projects" / name;
  }

  TempHome home_;
  HostServices services_;
  CommandTable table_ = build_command_table(services_);
};

TEST_F(StoreCommands, every_store_command_is_registered) {
  for (const char* name :
       {"load_scene",        "save_scene",        "delete_scene",    "list_scene_docs",
        "load_all_scenes",   "load_doc",          "save_doc",        "delete_doc",
        "list_docs_by_type", "load_all_docs",     "list_compendium", "load_compendium",
        "save_compendium",   "delete_compendium", "load_outline",    "save_outline",
        "list_templates",    "load_template",     "list_projects",   "create_project",
        "delete_project",    "archive_project",   "wipe_demo_files", "export_project_folder",
        "save_bytes"}) {
    // Only checks registration by name; contains does not run the command.
    EXPECT_TRUE(table_.contains(name)) << name;
  }
}

// Replies use snake_case keys in a fixed order even though the arguments are camelCase.
TEST_F(StoreCommands, record_replies_use_snake_case_keys_in_order) {
  ASSERT_TRUE(
      run("save_scene", {{"project", "Novel"}, {"sceneId", kId}, {"body", "one two"}}).ok());
  ASSERT_TRUE(run("save_doc",
                  {{"project", "Novel"}, {"docType", "backstory"}, {"name", "past"}, {"body", "b"}})
                  .ok());
  ASSERT_TRUE(run("save_compendium", {{"project", "Novel"},
                                      {"kind", "things"},
                                      {"slug", "key"},
                                      {"body", "---\ntagline: old\n---\n"}})
                  .ok());
  // The word count comes from the body, so "one two" gives 2.
  EXPECT_EQ(reply("list_scene_docs", {{"project", "Novel"}}),
            R"([{"id":")" + std::string(kId) + R"(","words":2}])");
  EXPECT_EQ(reply("load_all_scenes", {{"project", "Novel"}}),
            R"([{"id":")" + std::string(kId) + R"(","body":"one two"}])");
  EXPECT_EQ(reply("load_all_docs", {{"project", "Novel"}}),
            R"([{"doc_type":"backstory","name":"past","body":"b"}])");
  // With no name in the front matter, name equals the slug, and tagline is read from the front
  // matter.
  EXPECT_EQ(reply("list_compendium", {{"project", "Novel"}}),
            R"([{"kind":"things","slug":"key","name":"key","tagline":"old"}])");
  // All four doc types are listed in a fixed order, empty ones as empty arrays.
  EXPECT_EQ(reply("list_docs_by_type", {{"project", "Novel"}}),
            R"({"journal":[],"backstory":["past"],"freewrite":[],"manuscript":[]})");
  EXPECT_EQ(reply("load_scene", {{"project", "Novel"}, {"sceneId", kId}}), R"("one two")");
  // Saving a scene, even with an empty body, replies null.
  EXPECT_EQ(reply("save_scene", {{"project", "Novel"}, {"sceneId", kId}, {"body", ""}}), "null");

  const fs::path dest = home_.home() / "export";
  // The export destination must be granted before export_project_folder will write there.
  services_.grants.grant_folder(dest);
  const Json manifest = {{"scenes", {{{"scene_id", kId}, {"wbs", "1"}, {"title", "T"}}}},
                         {"compendium", Json::array()}};
  EXPECT_EQ(reply("export_project_folder",
                  {{"project", "Novel"}, {"destDir", dest.string()}, {"manifest", manifest}}),
            R"({"scenes_written":1,"compendium_written":0,"dest":")" + dest.string() + R"("})");
}

// Each case fails with a message naming the offending key and command. Nested manifest errors add
// a path such as "compendium" or "scenes.wbs", and 256 in a byte array is out of range. The checks
// after the loop confirm no case ran: Book is intact, no "_archived" folder exists and the granted
// file was never written.
TEST_F(StoreCommands, wrongly_typed_arguments_are_refused_before_anything_runs) {
  ASSERT_TRUE(run("create_project", {{"name", "Book"}, {"outlineYaml", "beats: []"}}).ok());
  const fs::path file = home_.home() / "out.docx";
  services_.grants.grant_file(file);
  const struct {
    const char* cmd;
    Json args;
    const char* err;
  } cases[] = {
      {"archive_project",
       {{"name", "Book"}, {"toDesktop", "false"}, {"suffix", "s"}},
       "invalid args `toDesktop` for command `archive_project`: expected a boolean"},
      {"save_bytes",
       {{"path", file.string()}, {"data", "PK"}},
       "invalid args `data` for command `save_bytes`: expected an array of bytes"},
      {"save_bytes",
       {{"path", file.string()}, {"data", {1, 256}}},
       "invalid args `data` for command `save_bytes`: expected an array of bytes"},
      {"save_scene",
       {{"project", "Book"}, {"sceneId", kId}, {"body", 5}},
       "invalid args `body` for command `save_scene`: expected a string"},
      {"delete_project", Json::object(),
       "invalid args `name` for command `delete_project`: missing required key"},
      {"export_project_folder",
       {{"project", "Book"}, {"destDir", "/tmp"}, {"manifest", "[]"}},
       "invalid args `manifest` for command `export_project_folder`: expected an object"},
      {"export_project_folder",
       {{"project", "Book"}, {"destDir", "/tmp"}, {"manifest", {{"scenes", Json::array()}}}},
       "invalid args `manifest` for command `export_project_folder`: compendium: expected an "
       "array"},
      {"export_project_folder",
       {{"project", "Book"},
        {"destDir", "/tmp"},
        {"manifest",
         {{"scenes", {{{"scene_id", kId}, {"wbs", 1}, {"title", "T"}}}},
          {"compendium", Json::array()}}}},
       "invalid args `manifest` for command `export_project_folder`: scenes.wbs: expected a "
       "string"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.cmd, c.args).error(), c.err) << c.cmd;
  EXPECT_TRUE(fs::exists(project("Book") / "outline.yaml"));
  EXPECT_FALSE(fs::exists(home_.root() / "_archived"));
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(StoreCommands, save_bytes_writes_only_where_a_dialog_pointed) {
  const fs::path chosen = home_.home() / "Documents" / "Book.docx";
  const fs::path folder = home_.home() / "Exports";
  // The bytes arrive as JSON numbers from 0 to 255, so 80 and 75 become "PK" and 0 and 255 are
  // written as raw bytes.
  const Json bytes = Json::parse("[80, 75, 0, 255]");  // parsed, as the bridge delivers them
  const auto save = [&](const fs::path& path) {
    return run("save_bytes", {{"path", path.string()}, {"data", bytes}});
  };
  // Without a grant the write is refused and not even the parent folder is created.
  EXPECT_EQ(save(chosen).error(),
            "not allowed to write to " + chosen.string() + ": choose it in a dialog first");
  EXPECT_FALSE(fs::exists(chosen.parent_path()));

  services_.grants.grant_file(chosen);
  services_.grants.grant_folder(folder);
  EXPECT_TRUE(save(chosen).ok());
  EXPECT_EQ(read_all(chosen), std::string("PK\0\xff", 4));
  // A folder grant covers any depth below it, and missing subfolders such as "sub" are created.
  EXPECT_TRUE(save(folder / "sub" / "a.docx").ok());
  // Refused paths: a sibling of the granted file, an escape through "..", a folder whose name only
  // starts with the granted folder's name, and the storage root. None of them may appear on disk.
  for (const fs::path& refused :
       {chosen.parent_path() / "Other.docx", folder / ".." / "escape.docx",
        fs::path(folder.string() + "-sibling") / "a.docx", home_.root() / "x"}) {
    EXPECT_FALSE(save(refused).ok()) << refused;
    EXPECT_FALSE(fs::exists(refused)) << refused;
  }
}

TEST_F(StoreCommands, export_writes_only_into_a_granted_folder) {
  ASSERT_TRUE(run("save_scene", {{"project", "Novel"}, {"sceneId", kId}, {"body", "x"}}).ok());
  const fs::path dest = home_.home() / "Export";
  const Json args = {{"project", "Novel"},
                     {"destDir", dest.string()},
                     {"manifest", {{"scenes", Json::array()}, {"compendium", Json::array()}}}};
  // Export to an ungranted destination is refused before the destination folder is created.
  EXPECT_EQ(run("export_project_folder", args).error(),
            "not allowed to write to " + dest.string() + ": choose it in a dialog first");
  EXPECT_FALSE(fs::exists(dest));
  Json bad_project = args;
  bad_project["project"] = "..";
  // A project named ".." is rejected with its own message before any write happens.
  EXPECT_EQ(run("export_project_folder", bad_project).error(), "invalid project name");
  // Granting the home folder covers the export destination below it, and export creates a
  // Manuscript folder inside it.
  services_.grants.grant_folder(home_.home());
  EXPECT_TRUE(run("export_project_folder", args).ok());
  EXPECT_TRUE(fs::is_directory(dest / "Manuscript"));
}

// Every name a command turns into a path stays inside the storage root, and a
// name that sanitises to nothing never addresses a parent folder.
TEST_F(StoreCommands, hostile_names_never_leave_the_storage_root) {
  // Keep is a real project, so names can also be tried as document and compendium names inside an
  // existing project.
  ASSERT_TRUE(run("create_project", {{"name", "Keep"}, {"outlineYaml", "beats: []"}}).ok());
  // The names cover traversal, both separator kinds, an embedded NUL, control bytes, an absolute
  // path, a leading dot, a 5000-character name, "~" and "*".
  const std::string names[] = {"..",
                               "../..",
                               "../../outside",
                               "a/b",
                               "a\\b",
                               std::string("x\0y", 3),
                               "\x01\x1f\x7f",
                               "/etc/passwd",
                               ".hidden",
                               std::string(5000, 'a'),
                               "~",
                               "*"};
  // attempt discards every result, because only the filesystem is inspected afterwards.
  for (const std::string& n : names) {
    const Json p = n;
    attempt("save_scene", {{"project", p}, {"sceneId", kId}, {"body", "x"}});
    attempt("save_doc", {{"project", "Keep"}, {"docType", "journal"}, {"name", p}, {"body", "x"}});
    attempt("save_doc", {{"project", p}, {"docType", "journal"}, {"name", "n"}, {"body", "x"}});
    attempt("save_compendium",
            {{"project", "Keep"}, {"kind", "places"}, {"slug", p}, {"body", "x"}});
    attempt("save_outline", {{"project", p}, {"outlineYaml", "a: 1"}});
    attempt("create_project", {{"name", p}, {"outlineYaml", "a: 1"}});
    attempt("load_template", {{"name", p}});
    attempt("delete_doc", {{"project", "Keep"}, {"docType", "journal"}, {"name", p}});
    attempt("delete_compendium", {{"project", "Keep"}, {"kind", "places"}, {"slug", p}});
    attempt("delete_project", {{"name", p}});
    attempt("archive_project", {{"name", p}, {"toDesktop", false}, {"suffix", p}});
  }
  // Keep's outline surviving shows that no hostile name resolved to Keep or deleted or archived
  // it.
  EXPECT_TRUE(fs::exists(project("Keep") / "outline.yaml"));
  for (const auto& e : fs::recursive_directory_iterator(home_.home())) {
    const fs::path rel = e.path().lexically_relative(home_.home());
    const std::string top = rel.begin()->string();
    // Only the top-level Lorvane and data folders may hold entries, so any write outside them
    // fails and prints its relative path.
    EXPECT_TRUE(top == "Lorvane" || top == "data") << rel;
  }
  // A name that reduces to nothing must not produce a bare ".md" file in the journal folder.
  EXPECT_FALSE(fs::exists(home_.home() / "Lorvane" / "projects" / "Keep" / "journal" / ".md"));
}

// A stdio line reaches save_doc and load_doc through the same table and services.
TEST_F(StoreCommands, stdio_lines_reach_the_store) {
  const std::string saved = handle_stdio_line(
      table_, services_,
      R"({"id":1,"cmd":"save_doc","args":{"project":"Novel","docType":"journal","name":"Day 1","body":"Rain."}})");
  EXPECT_EQ(saved, R"({"id":1,"ok":null})");
  EXPECT_EQ(
      handle_stdio_line(
          table_, services_,
          R"({"id":2,"cmd":"load_doc","args":{"project":"Novel","docType":"journal","name":"Day 1"}})"),
      R"({"id":2,"ok":"Rain."})");
  EXPECT_EQ(
      handle_stdio_line(
          table_, services_,
          R"({"id":3,"cmd":"load_doc","args":{"project":"Novel","docType":"Journal","name":"x"}})"),
      R"({"id":3,"err":"unknown doc type: Journal"})");
  // The journal entry is stored as "<name>.md" in the doc type's folder, keeping the space in "Day
  // 1".
  EXPECT_EQ(read_all(project() / "journal" / "Day 1.md"), "Rain.");
}

}  // namespace
}  // namespace lorvane::commands
