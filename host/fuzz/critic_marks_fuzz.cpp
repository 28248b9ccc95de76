// Fuzz target: any bytes through stripping, word counting, word deltas and mark
// counting. Nothing may crash, and every figure must match the slow reference.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/fuzz/critic_reference.h"
#include "host/snapshots/critic_strip.h"
#include "host/snapshots/mark_counts.h"
#include "host/snapshots/word_count.h"
#include "host/snapshots/word_diff.h"

namespace {

using namespace lorvane;

// Prints every input byte as \xNN so the failing input can be rebuilt, then aborts so the fuzzer
// records a crash.
[[noreturn]] void mismatch(const char* what, std::string_view input) {
  std::fprintf(stderr, "critic_marks_fuzz: %s differs from the reference for %zu input bytes:\n",
               what, input.size());
  for (unsigned char c : input) std::fprintf(stderr, "\\x%02x", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  // The fast stripped text is passed to the reference tokenizer only after it has matched the
  // reference strip.
  const std::string stripped = snapshots::strip_critic_for_words(input);
  if (stripped != fuzz::reference_strip(input)) mismatch("stripping", input);
  if (snapshots::count_marks(input) != fuzz::reference_mark_counts(input)) {
    mismatch("mark counts", input);
  }

  const auto tokens = fuzz::reference_word_tokens(stripped);
  // The word count is taken from the raw input, so it must equal the number of reference tokens of
  // the stripped text.
  if (snapshots::count_words(input) != tokens.size()) mismatch("word count", input);
  const snapshots::WordMultiset words = snapshots::diff_word_counts(input);
  uint64_t in_multiset = 0;
  // Sums the count of every distinct token. The total must equal the number of reference tokens,
  // and every reference token must appear as a key.
  for (const auto& [token, n] : words) in_multiset += n;
  if (in_multiset != tokens.size()) mismatch("word multiset size", input);
  for (const auto& token : tokens) {
    if (!words.contains(token)) mismatch("word multiset tokens", input);
  }
  // Against itself nothing changes; against nothing every word is added.
  if (snapshots::word_delta(words, words) != snapshots::WordDelta{}) mismatch("self delta", input);
  // A delta from an empty multiset must add every word: the first field equals the token count and
  // the second stays 0.
  if (snapshots::word_delta({}, words) != snapshots::WordDelta{tokens.size(), 0}) {
    mismatch("delta from empty", input);
  }
  return 0;
}
