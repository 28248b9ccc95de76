/*
 * Reads the profile name and the home folder from the environment afresh on each call.
 */
#include "host/startup/profile.h"

#include <cstdlib>

#include "host/support/utf8.h"

namespace lorvane::startup {

std::string current_profile() {
  const char* raw = std::getenv("LORVANE_PROFILE");
  // Invalid UTF-8 falls back to the default profile rather than being filtered byte by byte.
  if (raw == nullptr || !is_valid_utf8(raw)) return kDefaultProfile;
  std::string kept;
  for (const char* p = raw; *p != '\0'; ++p) {
    const char c = *p;
    const bool ascii_alnum =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    // Example: "my profile!" keeps "myprofile"; a value made only of dropped characters leaves
    // nothing and gives "default".
    if (ascii_alnum || c == '-' || c == '_') kept += c;
  }
  return kept.empty() ? kDefaultProfile : kept;
}

bool is_default_profile(const std::string& profile) {
  return profile == kDefaultProfile;
}

std::string profile_folder(const std::string& profile) {
  return is_default_profile(profile) ? std::string() : "_" + profile;
}

std::string home_folder() {
  const char* home = std::getenv("HOME");
  return home != nullptr ? std::string(home) : std::string(".");
}

}  // namespace lorvane::startup
