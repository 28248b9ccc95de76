#pragma once
#include <string>

namespace lorvane::startup {

inline constexpr const char* kDefaultProfile = "default";

// The profile named by LORVANE_PROFILE, reduced to ASCII letters, digits, "-"
// and "_"; "default" when nothing is left.
std::string current_profile();
bool is_default_profile(const std::string& profile);
// "" for the default profile, else "_" + the name.
std::string profile_folder(const std::string& profile);
// HOME, or "." when it is not set.
std::string home_folder();

}  // namespace lorvane::startup
