// Snapshot store timings: one save of a 10,000-word scene into a folder that
// already holds 50 snapshots (durable writes and pruning included), and the
// project-wide scene listing over 100 scenes with 20 snapshots each. Each
// reports the median of single calls as `median_ms`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "host/bench/bench_support.h"
#include "host/snapshots/snapshot_dir.h"
#include "host/snapshots/snapshot_listing.h"
#include "host/snapshots/snapshot_store.h"

namespace {

using namespace lorvane;
using Clock = std::chrono::steady_clock;

// The fixed word pool that scene_body draws from; std::size of this array bounds the random index.
const char* const kWords[] = {
    "the",  "house", "river",  "quietly", "she",     "turned", "toward", "a",     "letter",
    "old",  "light", "of",     "morning", "Eleanor", "said,",  "and",    "door",  "waited",
    "cold", "wind",  "across", "harbour", "his",     "hand",   "never",  "again", "stone."};

// Reproducible scene text with prose, dialogue-ish punctuation and editorial marks.
std::string scene_body(size_t words, unsigned seed) {
  // Seeding with the caller's seed makes the same (words, seed) pair always give the same text, so
  // bodies[1] in BM_save_snapshot starts with exactly bodies[0].
  std::mt19937 rng(seed);
  std::string body;
  for (size_t i = 0; i < words; ++i) {
    // Every 120th word (i = 119, 239, …) is preceded by a blank line, which splits the text into
    // paragraphs.
    if (i % 120 == 119) body += "\n\n";
    const std::string word = kWords[rng() % std::size(kWords)];
    // Words at i = 7, 307, 607 get a highlight plus a comment mark, and words at i = 11, 461, 911
    // get a strike mark. The two cases never meet, because 7 and 11 differ modulo 150.
    if (i % 300 == 7) {
      body += "{==" + word + "==}{>>check this<<} ";
    } else if (i % 450 == 11) {
      body += "~~" + word + "~~ ";
    } else {
      body += word + " ";
    }
  }
  // Drops the space left after the last word.
  body.pop_back();
  return body;
}

std::string timestamp(int n) {
  char buf[32];
  // n is read as seconds and printed as zero-padded hours, minutes and seconds, so n = 3725 gives
  // 01-02-05. Distinct n below 86400 give distinct names that sort in order.
  std::snprintf(buf, sizeof buf, "2025-03-14_%02d-%02d-%02d", n / 3600, n / 60 % 60, n % 60);
  return buf;
}

// Takes the samples by value, so sorting leaves the caller's vector alone. An empty set gives 0,
// and an even count takes the upper middle value, so 200 samples give index 100.
double median_ms(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples.empty() ? 0 : samples[samples.size() / 2];
}

void BM_save_snapshot(benchmark::State& state) {
  const std::filesystem::path home = bench::use_temp_home();
  // A fixed id sends every save into the same scene folder, so the snapshots pile up there.
  const std::string id = "123e4567-e89b-12d3-a456-426614174000";
  // Two revisions that differ in a few hundred words, saved alternately.
  const std::string bodies[2] = {scene_body(10000, 1),
                                 scene_body(10000, 1) + " " + scene_body(200, 2)};
  // n counts the warm-up saves too, so timestamps never repeat and the two bodies keep
  // alternating.
  int n = 0;
  auto save = [&] {
    const std::string ts = timestamp(n);
    const auto saved =
        snapshots::save_snapshot({"Bench", "scene", id, ts, bodies[n % 2], {}, 60, false});
    ++n;
    // A failed save marks the run as errored, but the loop still goes on.
    if (!saved) state.SkipWithError(saved.error().c_str());
  };
  // Fifty untimed saves first, so each timed save lands in a folder that already holds snapshots.
  for (int i = 0; i < 50; ++i) save();
  std::vector<double> samples;
  for (auto _ : state) {
    const auto start = Clock::now();
    save();
    samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  state.counters["median_ms"] = median_ms(samples);
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_save_snapshot)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_list_project_scene_snapshots(benchmark::State& state) {
  const std::filesystem::path home = bench::use_temp_home();
  // Written directly: 2,000 durable saves would only slow the set-up.
  snapshots::SnapshotSidecar sidecar;
  sidecar.word_count = 2500;
  sidecar.char_count = 14000;
  sidecar.words_added_since_last = 40;
  sidecar.words_deleted_since_last = 12;
  sidecar.mark_counts = {1, 2, 3, 4};
  sidecar.has_lifetime_counters = true;
  // The sidecar text is built once and reused for all 2,000 files.
  const std::string sidecar_text = *snapshots::sidecar_text(sidecar);
  const std::string body = scene_body(2500, 3);
  for (int scene = 0; scene < 100; ++scene) {
    char id[40];
    // Zero-padding the scene number to 12 digits gives 100 distinct ids of the same length.
    std::snprintf(id, sizeof id, "00000000-0000-0000-0000-%012d", scene);
    const auto folder = snapshots::snapshot_dir("Bench", "scene", id);
    // Ends set-up before the timing loop if a scene folder cannot be made.
    if (!folder) return state.SkipWithError(folder.error().c_str());
    for (int i = 0; i < 20; ++i) {
      // Each snapshot is a pair that shares a timestamp stem: the .md body and its .progress.json
      // sidecar. With i from 0 to 19, each scene gets 20 distinct stems.
      std::ofstream(*folder / (timestamp(i) + ".md"), std::ios::binary) << body;
      std::ofstream(*folder / (timestamp(i) + ".progress.json"), std::ios::binary) << sidecar_text;
    }
  }
  std::vector<double> samples;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto listed = snapshots::list_project_scene_snapshots("Bench");
    samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    // A correct listing has exactly one entry per scene, 100 in all. Anything else stops the run.
    if (!listed || listed->size() != 100) return state.SkipWithError("unexpected listing");
    benchmark::DoNotOptimize(listed);
  }
  state.counters["median_ms"] = median_ms(samples);
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_list_project_scene_snapshots)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
