#pragma once
// The text whose words a snapshot counts: notes removed, highlights unwrapped.
#include <string>
#include <string_view>

namespace lorvane::snapshots {

// Drops every "{>>" … "<<}" note and keeps the inner text of every "{==" … "==}"
// highlight (colour tag included, not scanned again). Strikes stay as they are,
// tildes and all. An opener without a closer anywhere later is plain text.
std::string strip_critic_for_words(std::string_view text);

}  // namespace lorvane::snapshots
