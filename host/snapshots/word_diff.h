#pragma once
// Words added and deleted between two revisions, ignoring order: the multiset
// difference of their word tokens. Moving a sentence changes nothing; changing
// a word's case or punctuation is one word deleted and one added.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lorvane::snapshots {

struct TokenHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Exact token text (byte for byte) -> number of occurrences.
using WordMultiset = std::unordered_map<std::string, uint64_t, TokenHash, std::equal_to<>>;

struct WordDelta {
  uint64_t added = 0;
  uint64_t deleted = 0;
  bool operator==(const WordDelta&) const = default;
};

// The word multiset of the text after stripping editorial marks.
WordMultiset diff_word_counts(std::string_view text);
// The word multiset of a text already stripped.
WordMultiset word_multiset(std::string_view stripped);
// added = Σ max(0, current(t) − previous(t)), deleted = Σ max(0, previous(t) − current(t)).
WordDelta word_delta(const WordMultiset& previous, const WordMultiset& current);

}  // namespace lorvane::snapshots
