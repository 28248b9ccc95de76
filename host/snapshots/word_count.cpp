/*
 * Counts words by stripping editorial marks, then counting the White_Space-separated runs of what
 * remains.
 */
#include "host/snapshots/word_count.h"

#include "host/snapshots/critic_strip.h"

namespace lorvane::snapshots {

size_t count_words(std::string_view text) {
  return count_white_space_separated(strip_critic_for_words(text));
}

}  // namespace lorvane::snapshots
