/*
 * Checks the typed-document store. It covers saving, loading and deleting a document by project,
 * type and name, listing the names of each type, and loading every backstory and freewrite
 * document at once. The project() helper gives where a project's files are expected:
 * root/projects/<name>. The tests show that names are cleaned before they become file names.
 * Checks run in argument order and fail before anything is written. Loading from an unknown
 * project creates that project's folder layout.
 */
#include "host/store/typed_docs.h"

#include <gtest/gtest.h>

#include "host/store/project_paths.h"
#include "host/tests/test_support.h"

namespace lorvane::store {
namespace {

namespace fs = std::filesystem;

using lorvane::testing::read_all;
using lorvane::testing::TempHome;
using lorvane::testing::write_all;

// The folder the store is expected to use for a project under the default root.
fs::path project(const TempHome& home, const std::string& name = "Novel") {
  return home.root() / "projects" / name;
}

// The colon and question mark are dropped on save, so "Chapter: One?" becomes Chapter One.md and
// loading "Chapter One" reads the same file. The same name under another type loads as empty text,
// not as an error.
TEST(typed_docs, name_passes_the_naming_rule_for_save_and_load) {
  TempHome home;
  ASSERT_TRUE(save_doc("Novel", "journal", "Chapter: One?", "Day one.\n").ok());
  EXPECT_EQ(read_all(project(home) / "journal" / "Chapter One.md"), "Day one.\n");
  EXPECT_EQ(*load_doc("Novel", "journal", "Chapter One"), "Day one.\n");
  EXPECT_EQ(*load_doc("Novel", "backstory", "Chapter One"), "");
}

// Loading from a project that does not exist returns "" after creating every kProjectLayout
// folder, but it writes no outline.yaml.
TEST(typed_docs, load_of_unknown_project_creates_its_layout_and_is_empty) {
  TempHome home;
  EXPECT_EQ(*load_doc("Fresh", "freewrite", "morning"), "");
  for (const std::string_view sub : kProjectLayout)
    EXPECT_TRUE(fs::is_directory(project(home, "Fresh") / sub)) << sub;
  EXPECT_FALSE(fs::exists(project(home, "Fresh") / "outline.yaml"));
}

// Each case reports only the first bad argument, in the order project, type, name:
// "Novel"/"vignettes"/"x" is a type error even though "x" is fine. Type names match
// case-sensitively, so "Journal" is refused. "?!/.." cleans to nothing. Across all cases the root
// is never created.
TEST(typed_docs, refusals_come_in_argument_order_and_create_nothing) {
  TempHome home;
  const struct {
    std::string project, type, name, err;
  } cases[] = {
      {"...", "vignettes", "", "invalid project name"},
      {"Novel", "vignettes", "x", "unknown doc type: vignettes"},
      {"Novel", "Journal", "", "unknown doc type: Journal"},
      {"Novel", "journal", "?!/..", "invalid name"},
      {"Novel", "journal", "", "invalid name"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(load_doc(c.project, c.type, c.name).error(), c.err) << c.type << "|" << c.name;
    EXPECT_EQ(save_doc(c.project, c.type, c.name, "x").error(), c.err) << c.type << "|" << c.name;
    // Deleting accepts a name that cleans to nothing, so only the project and type refusals are
    // compared for delete_doc.
    if (c.err != "invalid name") {
      EXPECT_EQ(delete_doc(c.project, c.type, c.name).error(), c.err);
    }
  }
  EXPECT_FALSE(fs::exists(home.root()));
}

// "***" cleans to the empty name and succeeds even though no ".md" file exists, and keep.md is
// untouched. Once a stray ".md" is written, deleting "" removes exactly that file.
TEST(typed_docs, delete_accepts_an_empty_name_and_a_missing_file) {
  TempHome home;
  ASSERT_TRUE(save_doc("Novel", "journal", "keep", "k").ok());
  EXPECT_TRUE(delete_doc("Novel", "journal", "***").ok());
  EXPECT_TRUE(delete_doc("Novel", "journal", "never written").ok());
  EXPECT_TRUE(fs::exists(project(home) / "journal" / "keep.md"));
  write_all(project(home) / "journal" / ".md", "stray");
  EXPECT_TRUE(delete_doc("Novel", "journal", "").ok());
  EXPECT_FALSE(fs::exists(project(home) / "journal" / ".md"));
  EXPECT_TRUE(delete_doc("Novel", "journal", "keep").ok());
  EXPECT_FALSE(fs::exists(project(home) / "journal" / "keep.md"));
}

// Listing keeps only entries ending in lowercase ".md", so notes.txt and x.MD are left out. A
// folder named folder.md is listed as "folder", so entries are not limited to files. "Alpha"
// precedes "alpha" in byte order. Every doc type appears, with an empty list when it has no files.
TEST(typed_docs, list_by_type_sorts_names_in_byte_order) {
  TempHome home;
  const fs::path p = project(home);
  for (const char* name : {"beta.md", "Alpha.md", "alpha.md", "notes.txt", "x.MD"})
    write_all(p / "journal" / name, "");
  fs::create_directories(p / "journal" / "folder.md");
  write_all(p / "manuscript" / "draft.md", "");
  auto lists = list_docs_by_type("Novel");
  ASSERT_TRUE(lists.ok()) << lists.error();
  const DocsByType want = {{"journal", {"Alpha", "alpha", "beta", "folder"}},
                           {"backstory", {}},
                           {"freewrite", {}},
                           {"manuscript", {"draft"}}};
  EXPECT_EQ(*lists, want);
}

// Unlike load_doc, load_all_docs on a missing project returns an empty list and creates nothing.
// Only backstory and then freewrite documents come back, so journal and manuscript are skipped.
// broken.md, whose bytes are not valid UTF-8, is left out, so the count is 2.
TEST(typed_docs, load_all_takes_backstory_then_freewrite_only) {
  TempHome home;
  EXPECT_TRUE(load_all_docs("Novel")->empty());
  EXPECT_FALSE(fs::exists(project(home)));  // nothing created
  ASSERT_TRUE(save_doc("Novel", "freewrite", "fw", "free").ok());
  ASSERT_TRUE(save_doc("Novel", "backstory", "bs", "back").ok());
  ASSERT_TRUE(save_doc("Novel", "journal", "j", "journal").ok());
  ASSERT_TRUE(save_doc("Novel", "manuscript", "m", "manuscript").ok());
  write_all(project(home) / "backstory" / "broken.md", "\xC3\x28");
  auto docs = load_all_docs("Novel");
  ASSERT_TRUE(docs.ok());
  ASSERT_EQ(docs->size(), 2u);
  EXPECT_EQ((*docs)[0].doc_type, "backstory");
  EXPECT_EQ((*docs)[0].name, "bs");
  EXPECT_EQ((*docs)[0].body, "back");
  EXPECT_EQ((*docs)[1].doc_type, "freewrite");
  EXPECT_EQ((*docs)[1].body, "free");
  // A project name of a single space is refused, like "..." above.
  EXPECT_EQ(load_all_docs(" ").error(), "invalid project name");
}

}  // namespace
}  // namespace lorvane::store
