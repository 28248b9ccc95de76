/*
 * Checks how a snapshot file stem carries an optional label after a double underscore, how stems
 * and sidecar paths are composed, and which file names count as snapshot bodies.
 */
#include "host/snapshots/snapshot_stem.h"

#include <gtest/gtest.h>

namespace lorvane::snapshots {
namespace {

TEST(snapshot_stem, splits_at_the_first_double_underscore) {
  // The label starts after the first "__". A third underscore therefore stays in the label, a
  // trailing "__" gives an empty label rather than none, and a single underscore is no separator.
  const struct {
    std::string stem;
    SnapshotStem want;
  } cases[] = {
      {"2025-03-14_09-05-07", {"2025-03-14_09-05-07", std::nullopt}},
      {"2025-03-14_09-05-07__Final draft", {"2025-03-14_09-05-07", "Final draft"}},
      {"2025-03-14_09-05-07__a__b", {"2025-03-14_09-05-07", "a__b"}},
      {"t___lead", {"t", "_lead"}},
      {"t__", {"t", ""}},
      {"__", {"", ""}},
      {"_", {"_", std::nullopt}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_snapshot_stem(c.stem), c.want) << c.stem;
}

TEST(snapshot_stem, composes_and_names_files) {
  // An empty label adds no separator.
  EXPECT_EQ(compose_snapshot_stem("t", ""), "t");
  EXPECT_EQ(compose_snapshot_stem("t", "Final draft"), "t__Final draft");
  EXPECT_EQ(sidecar_path_for("/s/t__Final draft.md"), "/s/t__Final draft.progress.json");

  // A body name needs the exact lower-case .md ending, a non-empty stem and valid UTF-8.
  EXPECT_TRUE(is_body_file_name("t.md"));
  EXPECT_TRUE(is_body_file_name("t__x.md"));
  EXPECT_FALSE(is_body_file_name("t.progress.json"));
  EXPECT_FALSE(is_body_file_name("t.MD"));
  EXPECT_FALSE(is_body_file_name("t.md.bak"));
  EXPECT_FALSE(is_body_file_name(".md"));
  EXPECT_FALSE(is_body_file_name("bad\xFF.md"));
}

}  // namespace
}  // namespace lorvane::snapshots
