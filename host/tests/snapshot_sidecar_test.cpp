/*
 * Checks sidecar text handling. sidecar_text writes a SnapshotSidecar as indented JSON in a fixed
 * key order and can fail. parse_sidecar reads text back into an optional sidecar. read_sidecar
 * reads a file and falls back to the all-zero default whenever the file is missing, is not a file,
 * or does not parse.
 */
#include "host/snapshots/sidecar.h"

#include <gtest/gtest.h>

#include "host/tests/test_support.h"

namespace lorvane::snapshots {
namespace {

// Sets every field, with a label needing escapes and active_seconds at the 32-bit maximum, so the
// written form shows each key.
SnapshotSidecar full_sidecar() {
  SnapshotSidecar s;
  s.label = "Draft \"one\"! \xC3\xA9\n";
  s.word_count = 12;
  s.char_count = 80;
  s.words_added_since_last = 5;
  s.words_deleted_since_last = 2;
  s.mark_counts = {1, 2, 3, 4};
  s.lifetime_words_added = 40;
  s.lifetime_words_deleted = 9;
  s.lifetime_marks_created = 11;
  s.has_lifetime_counters = true;
  s.active_seconds = 4294967295u;
  return s;
}

TEST(snapshot_sidecar, writes_the_pretty_printed_form_byte_for_byte) {
  // Uses a two-space indent, has no final line break, and escapes the label's quotes and line
  // break.
  EXPECT_EQ(*sidecar_text(full_sidecar()),
            "{\n"
            "  \"label\": \"Draft \\\"one\\\"! \xC3\xA9\\n\",\n"
            "  \"word_count\": 12,\n"
            "  \"char_count\": 80,\n"
            "  \"words_added_since_last\": 5,\n"
            "  \"words_deleted_since_last\": 2,\n"
            "  \"mark_counts\": {\n"
            "    \"strike\": 1,\n"
            "    \"highlight\": 2,\n"
            "    \"comment\": 3,\n"
            "    \"note\": 4\n"
            "  },\n"
            "  \"lifetime_words_added\": 40,\n"
            "  \"lifetime_words_deleted\": 9,\n"
            "  \"lifetime_marks_created\": 11,\n"
            "  \"has_lifetime_counters\": true,\n"
            "  \"active_seconds\": 4294967295\n"
            "}");
  SnapshotSidecar unlabelled = full_sidecar();
  unlabelled.label.reset();
  // Without a label the key is left out, and word_count comes first.
  EXPECT_TRUE(sidecar_text(unlabelled)->starts_with("{\n  \"word_count\": 12,\n"));
}

TEST(snapshot_sidecar, round_trips_and_reports_serialiser_failures) {
  EXPECT_EQ(parse_sidecar(*sidecar_text(full_sidecar())), full_sidecar());
  SnapshotSidecar bad = full_sidecar();
  // A label that is not valid UTF-8 makes writing fail with a message naming UTF-8.
  bad.label = "not utf-8 \xFF";
  const auto text = sidecar_text(bad);
  ASSERT_FALSE(text.ok());
  EXPECT_NE(text.error().find("UTF-8"), std::string::npos) << text.error();
}

TEST(snapshot_sidecar, reading_defaults_later_keys_and_ignores_unknown_ones) {
  // note, the lifetime counters, has_lifetime_counters and active_seconds are absent and take
  // defaults. The unknown key is ignored, and a null label means none.
  const auto old = parse_sidecar(R"({"word_count": 3, "char_count": 10, "words_added_since_last": 3,
      "words_deleted_since_last": 0, "mark_counts": {"strike": 1, "highlight": 0, "comment": 2},
      "future_key": [1, 2], "label": null})");
  ASSERT_TRUE(old);
  SnapshotSidecar want;
  want.word_count = 3;
  want.char_count = 10;
  want.words_added_since_last = 3;
  want.mark_counts = {1, 0, 2, 0};
  EXPECT_EQ(*old, want);
}

TEST(snapshot_sidecar, malformed_sidecars_read_as_all_zero) {
  const std::string valid_tail =
      R"("char_count": 1, "words_added_since_last": 1, "words_deleted_since_last": 0,
         "mark_counts": {"strike": 0, "highlight": 0, "comment": 0})";
  // Each case breaks one rule: not a JSON object, word_count or a mark kind other than note
  // missing, a count that is negative, fractional, text or above 32 bits, a non-text label, a
  // non-boolean has_lifetime_counters, or a null active_seconds.
  const std::string cases[] = {
      "",
      "not json",
      "[1, 2]",
      "{" + valid_tail + "}",  // word_count missing
      R"({"word_count": 1, "char_count": 1, "words_added_since_last": 1,
          "words_deleted_since_last": 0, "mark_counts": {"strike": 0, "highlight": 0}})",
      R"({"word_count": -1, )" + valid_tail + "}",
      R"({"word_count": 1.5, )" + valid_tail + "}",
      R"({"word_count": "1", )" + valid_tail + "}",
      R"({"word_count": 4294967296, )" + valid_tail + "}",
      R"({"word_count": 1, "label": 7, )" + valid_tail + "}",
      R"({"word_count": 1, "has_lifetime_counters": 1, )" + valid_tail + "}",
      R"({"word_count": 1, "active_seconds": null, )" + valid_tail + "}",
  };
  testing::TempHome home;
  const auto file = home.home() / "s.progress.json";
  for (const auto& text : cases) {
    // Each case must fail to parse, and read from a file as the default sidecar.
    EXPECT_FALSE(parse_sidecar(text)) << text;
    testing::write_all(file, text);
    EXPECT_EQ(read_sidecar(file), SnapshotSidecar{}) << text;
  }
  EXPECT_EQ(read_sidecar(home.home() / "missing.progress.json"), SnapshotSidecar{});
  EXPECT_EQ(read_sidecar(home.home()), SnapshotSidecar{});  // a folder, not a file
}

}  // namespace
}  // namespace lorvane::snapshots
