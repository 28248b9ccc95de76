/*
 * Exercises the snapshot store end to end for one scene surface in a temporary home. save_snapshot
 * writes a body and a sidecar named from the timestamp and label. list_snapshots returns summaries
 * newest first, and load_snapshot and delete_snapshot find entries by timestamp. Each save reads
 * the current listing to count deltas against the newest body, carries or rebuilds lifetime
 * counters, and prunes old unlabelled snapshots. The fixture's helpers wrap the store calls and
 * read the folder directly so tests can check exact files.
 */
#include "host/snapshots/snapshot_store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "host/snapshots/snapshot_dir.h"
#include "host/snapshots/snapshot_listing.h"
#include "host/support/files.h"
#include "host/support/os_error.h"
#include "host/tests/test_support.h"

namespace lorvane::snapshots {
namespace {

namespace fs = std::filesystem;
using testing::read_all;
using testing::write_all;

constexpr const char* kScene = "123e4567-e89b-12d3-a456-426614174000";

// Timestamps in the UI's form, one second apart from a fixed start.
std::string ts(int n) {
  char buf[32];
  // ts(75) gives 2025-03-14_09-01-15; the form stays valid for n up to 3599.
  std::snprintf(buf, sizeof buf, "2025-03-14_09-%02d-%02d", n / 60, n % 60);
  return buf;
}

class snapshot_store : public ::testing::Test {
 protected:
  // Fills the request in field order: project, kind, id, timestamp, body, label, active seconds,
  // zero-word-delta flag.
  Status save(const std::string& timestamp, std::string_view body,
              std::optional<std::string_view> label = std::nullopt, bool zero = false,
              std::optional<uint32_t> active = std::nullopt) {
    return save_snapshot({"Novel", "scene", kScene, timestamp, body, label, active, zero});
  }
  std::vector<SnapshotSummary> list() {
    auto listing = list_snapshots("Novel", "scene", kScene);
    EXPECT_TRUE(listing.ok()) << listing.error();
    return listing.ok() ? *listing : std::vector<SnapshotSummary>{};
  }
  // The listing is newest first, so the front is the latest sidecar; call this only after at least
  // one save.
  SnapshotSidecar newest() { return list().front().sidecar; }
  fs::path folder() const {
    return home.root() / "projects" / "Novel" / ".lorvane" / "snapshots" / "scenes" / kScene;
  }
  // Collects bare file names in the surface folder, which must already exist.
  std::set<std::string> files() const {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder())) out.insert(e.path().filename());
    return out;
  }

  testing::TempHome home;
};

TEST_F(snapshot_store, first_save_writes_body_and_sidecar) {
  const std::string body = "One ~~two~~ {==thr\xC3\xA9\x65==}{>>why?<<} four";
  ASSERT_TRUE(save("2025-03-14_09-05-07", body, std::nullopt, false, 95).ok());
  EXPECT_EQ(files(),
            (std::set<std::string>{"2025-03-14_09-05-07.md", "2025-03-14_09-05-07.progress.json"}));
  EXPECT_EQ(read_all(folder() / "2025-03-14_09-05-07.md"), body);
  // Four words: the struck and highlighted words count, the comment's text does not. The highlight
  // followed directly by a comment is one comment mark, so one strike and one comment make 2 marks
  // created.
  EXPECT_EQ(read_all(folder() / "2025-03-14_09-05-07.progress.json"),
            "{\n"
            "  \"word_count\": 4,\n"
            "  \"char_count\": 38,\n"
            "  \"words_added_since_last\": 4,\n"
            "  \"words_deleted_since_last\": 0,\n"
            "  \"mark_counts\": {\n"
            "    \"strike\": 1,\n"
            "    \"highlight\": 0,\n"
            "    \"comment\": 1,\n"
            "    \"note\": 0\n"
            "  },\n"
            "  \"lifetime_words_added\": 4,\n"
            "  \"lifetime_words_deleted\": 0,\n"
            "  \"lifetime_marks_created\": 2,\n"
            "  \"has_lifetime_counters\": true,\n"
            "  \"active_seconds\": 95\n"
            "}");
}

TEST_F(snapshot_store, carries_deltas_and_lifetime_counters_from_save_to_save) {
  // Each row is one save and the newest sidecar's expected figures. The marks checked are strike,
  // highlight and note, with comments expected to be zero.
  const struct {
    std::string body;
    bool zero_word_delta;
    uint32_t added, deleted, strike, highlight, note;
    uint32_t lifetime_added, lifetime_deleted, lifetime_marks;
  } steps[] = {
      {"a b c", false, 3, 0, 0, 0, 0, 3, 0, 0},
      {"a b c", false, 0, 0, 0, 0, 0, 3, 0, 0},  // same body again: a new snapshot, no change
      {"a b d e ~~x~~", false, 3, 1, 1, 0, 0, 6, 1, 1},
      // zeroWordDelta: no word change recorded, but the rise in marks still counts.
      {"z y {==a==} {>>n<<} ~~x~~", true, 0, 0, 1, 1, 1, 6, 1, 3},
      {"z y", false, 0, 2, 0, 0, 0, 6, 3, 3},  // marks fall: nothing created
      {"z y ~~q~~ {>>m<<}", false, 1, 0, 1, 0, 1, 7, 3, 5},
  };
  // Row three, against a b c, adds d, e and the struck x, and deletes c. Row five deletes a and x,
  // since the note's text never counted as a word; its marks fall from 3 to 0, so lifetime marks
  // stay at 3. Row six's rise from 0 to 2 then makes 5.
  int n = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.body);
    ASSERT_TRUE(save(ts(++n), s.body, std::nullopt, s.zero_word_delta).ok());
    const SnapshotSidecar got = newest();
    EXPECT_EQ(got.words_added_since_last, s.added);
    EXPECT_EQ(got.words_deleted_since_last, s.deleted);
    EXPECT_EQ(got.mark_counts, (MarkCounts{s.strike, s.highlight, 0, s.note}));
    EXPECT_EQ(got.lifetime_words_added, s.lifetime_added);
    EXPECT_EQ(got.lifetime_words_deleted, s.lifetime_deleted);
    EXPECT_EQ(got.lifetime_marks_created, s.lifetime_marks);
    EXPECT_TRUE(got.has_lifetime_counters);
  }
  EXPECT_EQ(list().size(), 6u);
}

TEST_F(snapshot_store, rebuilds_lifetime_counters_from_sidecars_without_them) {
  // Two old-style sidecars (no lifetime keys), then a body whose sidecar is lost.
  write_all(folder() / (ts(1) + ".md"), "a b");
  write_all(
      folder() / (ts(1) + ".progress.json"),
      R"({"word_count":2,"char_count":3,"words_added_since_last":2,"words_deleted_since_last":0,
                "mark_counts":{"strike":2,"highlight":0,"comment":0}})");
  write_all(folder() / (ts(2) + ".md"), "a c d");
  write_all(
      folder() / (ts(2) + ".progress.json"),
      R"({"word_count":3,"char_count":5,"words_added_since_last":2,"words_deleted_since_last":1,
                "mark_counts":{"strike":0,"highlight":1,"comment":0,"note":3}})");
  write_all(folder() / (ts(3) + ".md"), "a c d e");

  // The third snapshot lists with the default sidecar because its sidecar file is missing.
  const auto before = list();
  ASSERT_EQ(before.size(), 3u);
  EXPECT_EQ(before[0].timestamp, ts(3));
  EXPECT_EQ(before[0].sidecar, SnapshotSidecar{});  // no sidecar: all zero, no label

  ASSERT_TRUE(save(ts(4), "a c d e f ~~s~~").ok());
  const SnapshotSidecar got = newest();
  // Deltas against the newest body; bases are sums over the whole listing.
  EXPECT_EQ(got.words_added_since_last, 2u);
  EXPECT_EQ(got.words_deleted_since_last, 0u);
  // History gives 2 + 2 + 0, plus this save's two new words, f and s.
  EXPECT_EQ(got.lifetime_words_added, 2u + 2 + 0 + 2);
  EXPECT_EQ(got.lifetime_words_deleted, 0u + 1 + 0 + 0);
  // Totals oldest first 2, 4, 0: created 2 + 2 + 0; then 1 over the lost sidecar's 0.
  EXPECT_EQ(got.lifetime_marks_created, 5u);
}

TEST_F(snapshot_store, labels_keep_their_text_in_the_sidecar_and_a_safe_one_in_the_name) {
  // The file name keeps only a usable part of the label. Final draft! becomes Final draft and
  // ../../x becomes x, while !!! or an empty label leaves no suffix.
  ASSERT_TRUE(save(ts(1), "a", "Final draft!").ok());
  ASSERT_TRUE(save(ts(2), "a", "!!!").ok());
  ASSERT_TRUE(save(ts(3), "a", "").ok());
  ASSERT_TRUE(save(ts(4), "a", "../../x").ok());
  EXPECT_EQ(files(), (std::set<std::string>{
                         ts(1) + "__Final draft.md", ts(1) + "__Final draft.progress.json",
                         ts(2) + ".md", ts(2) + ".progress.json", ts(3) + ".md",
                         ts(3) + ".progress.json", ts(4) + "__x.md", ts(4) + "__x.progress.json"}));
  const auto listing = list();
  ASSERT_EQ(listing.size(), 4u);
  // Index 3 is the oldest, and its sidecar keeps the full label text, as ../../x does at index 0.
  EXPECT_EQ(listing[3].sidecar.label, "Final draft!");
  EXPECT_EQ(listing[2].sidecar.label, std::nullopt);  // nothing usable: unlabelled
  EXPECT_EQ(listing[1].sidecar.label, std::nullopt);
  EXPECT_EQ(listing[0].sidecar.label, "../../x");
}

TEST_F(snapshot_store, listing_is_newest_first_and_reads_labels_only_from_sidecars) {
  // Saves arrive out of timestamp order, yet the listing is still sorted newest first.
  ASSERT_TRUE(save(ts(2), "b").ok());
  ASSERT_TRUE(save(ts(1), "a", "Named").ok());
  ASSERT_TRUE(save(ts(3), "c").ok());
  // A stem with a label but a sidecar without one; stray files are ignored.
  write_all(folder() / "2025-03-14_08-00-00__Stem only.md", "x");
  write_all(folder() / "2025-03-14_08-00-00__Stem only.progress.json",
            R"({"word_count":1,"char_count":1,"words_added_since_last":1,
                "words_deleted_since_last":0,"mark_counts":{"strike":0,"highlight":0,"comment":0}})");
  write_all(folder() / "notes.txt", "x");
  write_all(folder() / "README.MD", "x");

  const auto listing = list();
  std::vector<std::string> order;
  for (const auto& s : listing) order.push_back(s.timestamp);
  // The 08-00-00 entry sorts last. Its label is read from its sidecar, which has none, though its
  // stem carries one. notes.txt and README.MD are not listed.
  EXPECT_EQ(order, (std::vector<std::string>{ts(3), ts(2), ts(1), "2025-03-14_08-00-00"}));
  EXPECT_EQ(listing[2].sidecar.label, "Named");
  EXPECT_EQ(listing[3].sidecar.label, std::nullopt);
  EXPECT_EQ(listing[3].sidecar.word_count, 1u);
}

TEST_F(snapshot_store, equal_timestamps_keep_directory_order) {
  // Three saves with one timestamp stay apart by the labels in their file names.
  ASSERT_TRUE(save(ts(1), "a", "First").ok());
  ASSERT_TRUE(save(ts(1), "b", "Second").ok());
  ASSERT_TRUE(save(ts(1), "c", "Third").ok());
  std::vector<std::string> directory_order;
  for (const auto& e : fs::directory_iterator(folder())) {
    if (e.path().extension() == ".md") directory_order.push_back(e.path().stem().string());
  }
  std::vector<std::string> listed;
  for (const auto& s : list()) listed.push_back(ts(1) + "__" + *s.sidecar.label);
  // Entries with equal timestamps come out in directory iteration order.
  EXPECT_EQ(listed, directory_order);
}

TEST_F(snapshot_store, pruning_keeps_the_newest_50_unlabelled_and_every_labelled) {
  ASSERT_TRUE(save(ts(0), "keep", "Oldest but named").ok());
  // This makes one labelled snapshot, 50 unlabelled ones, and a labelled twin at ts(20) with its
  // own file name: 52 in all.
  for (int n = 1; n <= 50; ++n) ASSERT_TRUE(save(ts(n), "w" + std::to_string(n)).ok());
  ASSERT_TRUE(save(ts(20), "labelled twin", "Named").ok());
  EXPECT_EQ(list().size(), 52u);

  ASSERT_TRUE(save(ts(51), "w51").ok());  // the 51st unlabelled save
  const auto listing = list();
  ASSERT_EQ(listing.size(), 52u);
  // The oldest unlabelled snapshot, ts(1), goes with its sidecar, keeping 50 unlabelled. Labelled
  // ones stay whatever their age.
  EXPECT_FALSE(path_exists(folder() / (ts(1) + ".md")));
  EXPECT_FALSE(path_exists(folder() / (ts(1) + ".progress.json")));
  EXPECT_TRUE(path_exists(folder() / (ts(2) + ".md")));
  EXPECT_TRUE(path_exists(folder() / (ts(0) + "__Oldest but named.md")));
  EXPECT_TRUE(path_exists(folder() / (ts(20) + "__Named.md")));

  // Nine more saves push out ts(2) through ts(10).
  for (int n = 52; n <= 60; ++n) ASSERT_TRUE(save(ts(n), "w").ok());
  EXPECT_EQ(list().size(), 52u);
  EXPECT_FALSE(path_exists(folder() / (ts(10) + ".md")));
  EXPECT_TRUE(path_exists(folder() / (ts(11) + ".md")));
}

TEST_F(snapshot_store, load_returns_body_and_sidecar_or_names_the_missing_timestamp) {
  ASSERT_TRUE(save(ts(1), "first {>>n<<}", "Kept!").ok());
  ASSERT_TRUE(save(ts(2), "second").ok());
  const auto loaded = load_snapshot("Novel", "scene", kScene, ts(1));
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_EQ(loaded->body, "first {>>n<<}");
  EXPECT_EQ(loaded->sidecar.label, "Kept!");
  EXPECT_EQ(loaded->sidecar.char_count, 13u);
  EXPECT_EQ(loaded->sidecar.mark_counts.note, 1u);

  // A missing timestamp is reported with the argument as given.
  EXPECT_EQ(load_snapshot("Novel", "scene", kScene, "2020-01-01_00-00-00").error(),
            "snapshot not found: 2020-01-01_00-00-00");
  // The lookup compares with stored names; it never builds a path from the argument.
  EXPECT_EQ(load_snapshot("Novel", "scene", kScene, "../../../outline").error(),
            "snapshot not found: ../../../outline");
  // A body that is not UTF-8 cannot be sent back as text.
  write_all(folder() / (ts(3) + ".md"), "bad \xFF");
  EXPECT_FALSE(load_snapshot("Novel", "scene", kScene, ts(3)).ok());
}

TEST_F(snapshot_store, the_newest_snapshot_cannot_be_deleted) {
  ASSERT_TRUE(save(ts(1), "a").ok());
  ASSERT_TRUE(save(ts(2), "a b").ok());
  ASSERT_TRUE(save(ts(3), "a b c").ok());
  const SnapshotSidecar counters = newest();

  // The newest holds the counters that later saves carry forward, so deleting it is refused.
  EXPECT_EQ(delete_snapshot("Novel", "scene", kScene, ts(3)).error(),
            "cannot delete the newest revision \xE2\x80\x94 it carries the lifetime counters");
  ASSERT_TRUE(delete_snapshot("Novel", "scene", kScene, ts(2)).ok());
  // A timestamp with no snapshot deletes nothing and still succeeds.
  ASSERT_TRUE(delete_snapshot("Novel", "scene", kScene, "2099-01-01_00-00-00").ok());
  EXPECT_EQ(files(), (std::set<std::string>{ts(1) + ".md", ts(1) + ".progress.json", ts(3) + ".md",
                                            ts(3) + ".progress.json"}));
  // Deleting an older snapshot leaves the newest sidecar unchanged.
  EXPECT_EQ(newest(), counters);
}

TEST_F(snapshot_store, refusals_name_the_problem_and_write_nothing) {
  const auto save_with = [](std::string_view project, std::string_view kind, std::string_view id,
                            std::string_view timestamp) {
    return save_snapshot({project, kind, id, timestamp, "body", std::nullopt, std::nullopt, false})
        .error();
  };
  // Checks run in this order: project name, surface kind (matched case-sensitively, so Scene is
  // unknown), surface id, then timestamp.
  EXPECT_EQ(save_with("...", "scene", kScene, ts(1)), "invalid project name");
  EXPECT_EQ(save_with("Novel", "journal", "x", ts(1)), "unknown snapshot surface kind: journal");
  EXPECT_EQ(save_with("Novel", "Scene", kScene, ts(1)), "unknown snapshot surface kind: Scene");
  EXPECT_EQ(save_with("Novel", "places", "//", ts(1)), "invalid surface id");
  EXPECT_EQ(save_with("Novel", "scene", kScene, "::"), "invalid snapshot timestamp");
  EXPECT_TRUE(files().empty());
  // An empty id is refused for a compendium kind too.
  EXPECT_EQ(load_snapshot("Novel", "things", "", ts(1)).error(), "invalid surface id");
  EXPECT_EQ(delete_snapshot("Novel", "doc", "x", ts(1)).error(),
            "unknown snapshot surface kind: doc");
}

TEST_F(snapshot_store, a_failed_body_write_passes_the_system_error_on) {
  ASSERT_TRUE(save(ts(1), "a").ok());
  // The next body write fails with ENOSPC, and the save returns that error's system text.
  lorvane::testing::fail_next_write(lorvane::testing::WriteStep::write, ENOSPC);
  EXPECT_EQ(save(ts(2), "a b").error(), os_error_text(ENOSPC));
  // Neither the second body nor its sidecar appears, and no other file is left.
  EXPECT_EQ(files(), (std::set<std::string>{ts(1) + ".md", ts(1) + ".progress.json"}));
}

TEST_F(snapshot_store, project_wide_lists_key_surfaces_and_skip_empty_ones) {
  // Before any save, both project-wide lists are empty and no .lorvane folder is made.
  auto scenes = list_project_scene_snapshots("Novel");
  ASSERT_TRUE(scenes.ok());
  EXPECT_TRUE(scenes->empty());
  EXPECT_FALSE(path_exists(home.root() / "projects" / "Novel" / ".lorvane"));
  EXPECT_TRUE(list_project_compendium_snapshots("Novel")->empty());

  const std::string other = "00000000-0000-0000-0000-00000000000a";
  ASSERT_TRUE(save(ts(1), "a").ok());
  ASSERT_TRUE(save(ts(2), "a b").ok());
  ASSERT_TRUE(save_snapshot({"Novel", "scene", other, ts(5), "x", {}, {}, false}).ok());
  ASSERT_TRUE(save_snapshot({"Novel", "characters", "Ada!", ts(1), "x", {}, {}, false}).ok());
  ASSERT_TRUE(save_snapshot({"Novel", "places", "harbour", ts(1), "x", {}, {}, false}).ok());
  // A surface folder with no snapshots, made directly.
  ASSERT_TRUE(snapshot_dir("Novel", "things", "empty").ok());  // a folder, no snapshots

  scenes = list_project_scene_snapshots("Novel");
  ASSERT_TRUE(scenes.ok());
  ASSERT_EQ(scenes->size(), 2u);
  // Each entry pairs a scene id with that scene's newest-first listing, and the all-zero id is
  // expected first.
  EXPECT_EQ((*scenes)[0].first, other);
  EXPECT_EQ((*scenes)[1].first, kScene);
  ASSERT_EQ((*scenes)[1].second.size(), 2u);
  // kScene's newest is ts(2), with one word more than the body a.
  EXPECT_EQ((*scenes)[1].second[0].timestamp, ts(2));
  EXPECT_EQ((*scenes)[1].second[0].sidecar.words_added_since_last, 1u);

  const auto compendium = list_project_compendium_snapshots("Novel");
  ASSERT_TRUE(compendium.ok());
  std::vector<std::string> keys;
  for (const auto& [key, _] : *compendium) keys.push_back(key);
  // The id Ada! appears as Ada in the key, and the empty things folder is skipped.
  EXPECT_EQ(keys, (std::vector<std::string>{"characters/Ada", "places/harbour"}));

  EXPECT_EQ(list_project_scene_snapshots("***").error(), "invalid project name");
}

TEST_F(snapshot_store, deleting_a_surface_removes_all_its_snapshots) {
  ASSERT_TRUE(save(ts(1), "a").ok());
  ASSERT_TRUE(save(ts(2), "a", "Named").ok());
  // Every snapshot of the surface goes, labelled or not.
  ASSERT_TRUE(delete_snapshots_for_surface("Novel", "scene", kScene).ok());
  EXPECT_TRUE(list().empty());
}

}  // namespace
}  // namespace lorvane::snapshots
