// Project store commands on a novel-sized project, through the command table
// as the UI reaches them (transport excluded). Each benchmark repeats and
// reports its median.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "host/bench/bench_support.h"
#include "host/commands/registry.h"
#include "host/store/compendium.h"
#include "host/store/scenes.h"

namespace {

using lorvane::commands::Json;

constexpr const char* kProject = "Bench Novel";

// Deterministic prose: words of 2 to 9 letters, sentences, paragraphs.
std::string prose(size_t words, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> length(2, 9), letter(0, 25), sentence(6, 20), paragraph(3, 7);
  std::string out;
  out.reserve(words * 7);
  int left_in_sentence = sentence(rng), left_in_paragraph = paragraph(rng);
  for (size_t w = 0; w < words; ++w) {
    const int n = length(rng);
    for (int i = 0; i < n; ++i) out += static_cast<char>('a' + letter(rng));
    if (--left_in_sentence == 0) {
      out += '.';
      left_in_sentence = sentence(rng);
      if (--left_in_paragraph == 0) {
        out += "\n\n";
        left_in_paragraph = paragraph(rng);
        continue;
      }
    }
    out += ' ';
  }
  return out;
}

std::string scene_id(int i) {
  char id[40];
  std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", i);
  return id;
}

struct Fixture {
  std::filesystem::path home = lorvane::bench::use_temp_home();
  lorvane::commands::HostServices services;
  lorvane::commands::CommandTable table = lorvane::commands::build_command_table(services);

  ~Fixture() {
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
  }

  Fixture() {
    // 100 scenes of 1,500 words: a 150,000-word novel.
    for (int i = 0; i < 100; ++i) {
      if (!lorvane::store::save_scene(kProject, scene_id(i), prose(1500, 1000 + i)).ok())
        std::abort();
    }
    // 500 compendium entries across the five kinds, each with front matter.
    const char* kinds[] = {"characters", "places", "things", "backstory", "freewrite"};
    for (int i = 0; i < 500; ++i) {
      const std::string slug = "entry-" + std::to_string(i);
      const std::string body = "---\nname: \"Entry " + std::to_string((i * 7919) % 500) +
                               "\"\ntagline: \"" + prose(8, i) + "\"\n---\n" + prose(200, 5000 + i);
      if (!lorvane::store::save_compendium(kProject, kinds[i % 5], slug, body).ok()) std::abort();
    }
  }

  const Json& run(const char* cmd, const Json& args) {
    static Json last;
    auto result = table.dispatch(cmd, args);
    if (!result) std::abort();
    last = std::move(result).value();
    return last;
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_load_all_scenes(benchmark::State& state) {
  Fixture& f = fixture();
  const Json args = {{"project", kProject}};
  for (auto _ : state) benchmark::DoNotOptimize(f.run("load_all_scenes", args).size());
}

void BM_list_scene_docs(benchmark::State& state) {
  Fixture& f = fixture();
  const Json args = {{"project", kProject}};
  for (auto _ : state) benchmark::DoNotOptimize(f.run("list_scene_docs", args).size());
}

void BM_list_compendium(benchmark::State& state) {
  Fixture& f = fixture();
  const Json args = {{"project", kProject}};
  for (auto _ : state) benchmark::DoNotOptimize(f.run("list_compendium", args).size());
}

// A durable replace: temporary file, fsync, rename, fsync of the folder.
void BM_save_scene_10k_words(benchmark::State& state) {
  Fixture& f = fixture();
  const Json args = {{"project", kProject}, {"sceneId", scene_id(999)}, {"body", prose(10000, 42)}};
  for (auto _ : state) f.run("save_scene", args);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(args["body"].get_ref<const std::string&>().size()));
}

// The same durable replace with bare system calls, next to it: on a busy disk
// the fsyncs dominate, and this shows how far the command is above the floor.
void BM_bare_durable_replace_10k_words(benchmark::State& state) {
  Fixture& f = fixture();
  const std::string body = prose(10000, 42);
  const std::filesystem::path dir = f.home / "floor";
  std::filesystem::create_directories(dir);
  const std::string target = (dir / "target.md").string();
  for (auto _ : state) {
    std::string tmpl = (dir / ".tmp-XXXXXX").string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0 || ::write(fd, body.data(), body.size()) != static_cast<ssize_t>(body.size()))
      std::abort();
    ::fsync(fd);
    ::close(fd);
    ::rename(tmpl.c_str(), target.c_str());
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dfd);
    ::close(dfd);
  }
}

// load_all_scenes and list_scene_docs read every one of the 100 files; the rest
// of the time goes to word counting and JSON. Every benchmark repeats and
// reports its median.
#define STORE_BENCHMARK(fn) \
  BENCHMARK(fn)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true)
STORE_BENCHMARK(BM_load_all_scenes);
STORE_BENCHMARK(BM_list_scene_docs);
STORE_BENCHMARK(BM_list_compendium);
STORE_BENCHMARK(BM_save_scene_10k_words);
STORE_BENCHMARK(BM_bare_durable_replace_10k_words);

}  // namespace
