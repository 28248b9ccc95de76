/*
 * Builds byte-exact token multisets and compares two of them as added and deleted word counts.
 * diff_word_counts strips editorial marks first, while word_multiset expects text that is already
 * stripped.
 */
#include "host/snapshots/word_diff.h"

#include "host/snapshots/critic_strip.h"
#include "host/snapshots/word_count.h"

namespace lorvane::snapshots {

WordMultiset diff_word_counts(std::string_view text) {
  return word_multiset(strip_critic_for_words(text));
}

WordMultiset word_multiset(std::string_view stripped) {
  WordMultiset words;
  words.reserve(stripped.size() / 16 + 1);
  for_each_word_token(stripped, [&](std::string_view token) {
    // The transparent hash and equal_to<> let find look up the string_view without building a
    // std::string, so only a token seen for the first time allocates.
    if (const auto it = words.find(token); it != words.end()) {
      ++it->second;
    } else {
      words.emplace(std::string(token), 1);
    }
  });
  return words;
}

WordDelta word_delta(const WordMultiset& previous, const WordMultiset& current) {
  WordDelta delta;
  for (const auto& [token, n] : current) {
    const auto it = previous.find(token);
    const uint64_t before = it == previous.end() ? 0 : it->second;
    // Example: previous {the:3, cat:1} and current {the:2, dog:1} give added 1 (dog) and deleted 2
    // (one "the" and "cat").
    if (n > before) delta.added += n - before;
  }
  for (const auto& [token, n] : previous) {
    const auto it = current.find(token);
    const uint64_t after = it == current.end() ? 0 : it->second;
    if (n > after) delta.deleted += n - after;
  }
  return delta;
}

}  // namespace lorvane::snapshots
