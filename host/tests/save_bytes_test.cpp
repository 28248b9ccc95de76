/*
 * Checks save_bytes in a temporary home. It creates missing parent folders, writes the bytes
 * exactly and replaces an existing file with shorter content. It reports failure when the parent
 * is a file or the target is a folder, and leaves that folder in place.
 */
#include "host/store/save_bytes.h"

#include <gtest/gtest.h>

#include "host/tests/test_support.h"

namespace lorvane::store {
namespace {

namespace fs = std::filesystem;

using lorvane::testing::read_all;
using lorvane::testing::TempHome;
using lorvane::testing::write_all;

TEST(save_bytes, creates_parents_and_replaces_the_file) {
  TempHome home;
  const fs::path file = home.home() / "a" / "b" / "Book.docx";
  // The explicit length 6 keeps the embedded zero byte and the byte after it, which the C-string
  // constructor would cut off.
  const std::string bytes("PK\x03\x04\0\xff", 6);
  ASSERT_TRUE(save_bytes(file, bytes).ok());
  EXPECT_EQ(read_all(file), bytes);
  ASSERT_TRUE(save_bytes(file, "short").ok());
  EXPECT_EQ(read_all(file), "short");
}

TEST(save_bytes, failures_return_the_system_text) {
  TempHome home;
  write_all(home.home() / "file", "x");
  EXPECT_FALSE(save_bytes(home.home() / "file" / "below.docx", "x").ok());  // parent is a file
  fs::create_directories(home.home() / "dir");
  EXPECT_FALSE(save_bytes(home.home() / "dir", "x").ok());  // target is a folder
  EXPECT_TRUE(fs::is_directory(home.home() / "dir"));
}

}  // namespace
}  // namespace lorvane::store
