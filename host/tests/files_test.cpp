/*
 * Tests the atomic file writer and the text and byte readers. A write replaces the whole content
 * and leaves only the target in its folder. A failure injected at the open, write, sync or rename
 * step keeps the old bytes and leaves no temporary behind. A write through a symlink updates the
 * target, keeps the link and keeps the file's permission bits. Errors read as the system's message
 * followed by the errno number, and path_text turns invalid path bytes into U+FFFD.
 */
#include "host/support/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "host/tests/test_support.h"

namespace lorvane {
namespace {

using lorvane::testing::read_all;
using lorvane::testing::TempHome;
using lorvane::testing::write_all;

// Counts the entries in one folder; a count above the expected one means a temporary file was left
// behind.
size_t entries_in(const fs::path& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
  return n;
}

TEST(files, atomic_write_replaces_whole_file_and_leaves_no_temporary) {
  TempHome home;
  const fs::path file = home.home() / "scene.md";
  ASSERT_TRUE(write_file_atomic(file, "first version, longer than the second").ok());
  ASSERT_TRUE(write_file_atomic(file, "second").ok());
  EXPECT_EQ(read_all(file), "second");
  ASSERT_TRUE(write_file_atomic(file, "").ok());
  EXPECT_EQ(read_all(file), "");
  // Three writes leave one entry, so no temporary survives even when a shorter or empty text
  // replaces a longer one.
  EXPECT_EQ(entries_in(home.home()), 1u);
}

TEST(files, failure_at_any_step_keeps_the_old_text) {
  using testing::WriteStep;
  TempHome home;
  const fs::path file = home.home() / "scene.md";
  write_all(file, "the writer's words");
  for (const WriteStep step :
       {WriteStep::open, WriteStep::write, WriteStep::sync, WriteStep::rename}) {
    // Arms a single ENOSPC failure at the given step, so the next write_file_atomic fails there
    // and the loop moves on to the next step.
    lorvane::testing::fail_next_write(step, ENOSPC);
    const Status s = write_file_atomic(file, "new");
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error(), "No space left on device (os error 28)");
    EXPECT_EQ(read_all(file), "the writer's words");
    EXPECT_EQ(entries_in(home.home()), 1u) << "temporary file left behind";
  }
}

TEST(files, keeps_permissions_and_writes_through_links) {
  TempHome home;
  const fs::path file = home.home() / "entry.md";
  write_all(file, "old");
  ::chmod(file.c_str(), 0640);
  const fs::path link = home.home() / "link.md";
  fs::create_symlink(file, link);
  // Writing through the link updates the target's bytes while the link stays a symlink rather than
  // being replaced by a regular file.
  ASSERT_TRUE(write_file_atomic(link, "new").ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read_all(file), "new");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(files, errors_carry_the_system_text) {
  TempHome home;
  EXPECT_EQ(write_file_atomic(home.home() / "missing" / "a.md", "x").error(),
            "No such file or directory (os error 2)");
  fs::create_directory(home.home() / "dir.md");
  EXPECT_EQ(write_file_atomic(home.home() / "dir.md", "x").error(), "Is a directory (os error 21)");
  EXPECT_EQ(read_text_file(home.home() / "nope").error(), "No such file or directory (os error 2)");
  write_all(home.home() / "latin1.md", "caf\xe9");
  // A lone 0xE9 byte is not valid UTF-8, so the text reader refuses it while the byte reader
  // returns it unchanged.
  EXPECT_EQ(read_text_file(home.home() / "latin1.md").error(),
            "stream did not contain valid UTF-8");
  EXPECT_EQ(read_file_bytes(home.home() / "latin1.md").value(), "caf\xe9");
}

TEST(files, utf8_lossy_paths) {
  // The invalid byte becomes U+FFFD (EF BF BD); a path that is already UTF-8 passes through
  // unchanged.
  EXPECT_EQ(path_text(fs::path("/tmp/caf\xe9")), "/tmp/caf\xEF\xBF\xBD");
  EXPECT_EQ(path_text(fs::path("/tmp/\xC3\xA9t\xC3\xA9")), "/tmp/\xC3\xA9t\xC3\xA9");
}

}  // namespace
}  // namespace lorvane
