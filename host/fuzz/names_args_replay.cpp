// Replays the names/arguments fuzz target over generated inputs (and any files
// named on the command line) in every build.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Linked from the fuzz target; this program supplies its own main to drive it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Passes the string's bytes and its length, so embedded NUL bytes reach the target too.
void run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// Name fragments that are joined at random: dots and path separators, spaces and control bytes,
// characters barred from display filenames, plain letters and digits, and several non-ASCII byte
// sequences. Random joins of these probe the sanitizers' edge cases.
const std::vector<std::string> kNamePieces = {"..",
                                              "/",
                                              "\\",
                                              ".",
                                              " ",
                                              "  ",
                                              "\t",
                                              "\n",
                                              std::string(1, '\0'),
                                              "\x01",
                                              "\x7f",
                                              "\xC2\x85",
                                              "\xE2\x80\x83",
                                              "a",
                                              "Z",
                                              "9",
                                              "-",
                                              "_",
                                              ":",
                                              "?",
                                              "*",
                                              "\"",
                                              "<",
                                              ">",
                                              "|",
                                              "\xC3\xA9",
                                              "\xD0\x96",
                                              "\xE2\x85\xA0",
                                              "\xF0\x9F\x93\x9A",
                                              "\xff",
                                              "\xC3",
                                              "\xED\xA0\x80",
                                              "projects",
                                              "~"};

// Argument objects for the probe command, most of them with one argument of the wrong type or
// range, followed by JSON values that are not objects. Each must either run with well-typed
// arguments or be refused.
const std::vector<std::string> kArgRequests = {
    R"({"a":"x","c":true,"f":[1,2],"g":{}})",
    R"({"a":"x","c":"true","f":[1],"g":{}})",
    R"({"a":"x","c":true,"f":[256],"g":{}})",
    R"({"a":"x","c":true,"f":[-1],"g":{}})",
    R"({"a":"x","c":true,"f":[1.0],"g":{}})",
    R"({"a":"x","c":true,"f":"AAE=","g":{}})",
    R"({"a":null,"c":true,"f":[],"g":{}})",
    R"({"a":"x","b":1,"c":true,"f":[],"g":{}})",
    R"({"a":"x","c":true,"d":"no","f":[],"g":{}})",
    R"({"a":"x","c":true,"e":-5,"f":[],"g":{}})",
    R"({"a":"x","c":true,"e":18446744073709551615,"f":[],"g":{}})",
    R"({"a":"x","c":true,"f":[],"g":[]})",
    R"({"a":"x","c":true,"f":[],"g":{},"h":{}})",
    R"({"a":"x","c":true,"f":[],"g":{},"h":[1,"two",null]})",
    R"([])",
    R"(null)",
    R"("a")",
    R"(7)",
    R"({})",
};

}  // namespace

// Files named on the command line run first, read as raw bytes. Then come the fixed requests, then
// 20000 generated names.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    run(s.str());
  }
  // The target applies both the name checks and the argument decoding to every input, so these
  // requests are also checked as names.
  for (const std::string& r : kArgRequests) run(r);
  // A fixed seed, so every run replays the same generated names.
  std::mt19937 rng(20261215);
  for (int n = 0; n < 20000; ++n) {
    std::string name;
    // Zero to eleven pieces for each name, so a generated name can be the empty string.
    const int pieces = static_cast<int>(rng() % 12);
    for (int p = 0; p < pieces; ++p) name += kNamePieces[rng() % kNamePieces.size()];
    run(name);
  }
  // Reached only if no input made the target abort.
  std::puts("names/arguments replay: ok");
  return 0;
}
