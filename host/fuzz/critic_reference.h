#pragma once
// Slow, literal re-statements of the stripping, word and mark-counting rules:
// byte-by-byte comparisons and naive searches with no shortcuts, so the fuzz
// checks compare the fast scanners against something obviously right.
#include <string>
#include <string_view>
#include <vector>

#include "host/snapshots/mark_counts.h"

namespace lorvane::fuzz {

std::string reference_strip(std::string_view text);
snapshots::MarkCounts reference_mark_counts(std::string_view text);
// Word tokens of an already stripped text, each character tested through ICU.
std::vector<std::string> reference_word_tokens(std::string_view stripped);

}  // namespace lorvane::fuzz
