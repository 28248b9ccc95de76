// Replays the critic/marks fuzz target over a fixed, generated set of inputs
// (and over any files named on the command line), so every build checks the
// scanners against the reference even without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// Pieces that make delimiters meet, overlap, nest and break in every way.
const std::vector<std::string> kFragments = {"{==",
                                             "==}",
                                             "{>>",
                                             "<<}",
                                             "~~",
                                             "~",
                                             "{",
                                             "}",
                                             "=",
                                             "==",
                                             ">",
                                             ">>",
                                             "<",
                                             "<<",
                                             "[yellow] ",
                                             " ",
                                             "  ",
                                             "\n",
                                             "\t",
                                             "a",
                                             "word",
                                             "W",
                                             ",",
                                             "\xC3\xA9",
                                             "\xC2\xA0",
                                             "\xE2\x80\x83",
                                             "\xE3\x80\x80",
                                             "\xC2\x85",
                                             "\xE2\x80\x8B",
                                             "\xEF\xBB\xBF",
                                             "\x1C",
                                             "\xFF",
                                             "\xC3",
                                             "\xE2\x80",
                                             "\xF0\x9F\x93\x9A",
                                             std::string(1, '\0')};

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    run(bytes.str());
  }

  std::mt19937 rng(20250314);  // fixed: the same inputs on every run
  std::uniform_int_distribution<size_t> pick(0, kFragments.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  size_t inputs = 0;
  for (int n = 0; n < 20000; ++n, ++inputs) {
    std::string input;
    const size_t pieces = rng() % 40;
    for (size_t k = 0; k < pieces; ++k) input += kFragments[pick(rng)];
    run(input);
  }
  for (int n = 0; n < 3000; ++n, ++inputs) {
    std::string input(rng() % 200, '\0');
    for (char& c : input) c = static_cast<char>(byte(rng));
    run(input);
  }
  // A few long ones, where a scan that rescans the tail per opener would crawl.
  for (int n = 0; n < 4; ++n, ++inputs) {
    std::string input;
    for (int k = 0; k < 20000; ++k) input += kFragments[pick(rng)];
    run(input);
  }
  std::printf("critic_marks_replay: %zu inputs agree with the reference\n", inputs);
  return 0;
}
