#pragma once
// The rules that turn names received from the UI into folder and file names.
// No command accepts a path from the UI for project data; every name passes
// through here first.
#include <array>
#include <string>
#include <string_view>

#include "host/support/result.h"

namespace lorvane::store {

inline constexpr std::array<std::string_view, 4> kDocTypes = {"journal", "backstory", "freewrite",
                                                              "manuscript"};
inline constexpr std::array<std::string_view, 5> kCompendiumKinds = {
    "characters", "places", "things", "backstory", "freewrite"};

// Keeps letters and digits (Unicode), spaces, "-" and "_"; trims spaces at both ends.
std::string sanitize_name(std::string_view text);
Result<std::string> sanitize_doc_type(std::string_view text);
Result<std::string> sanitize_compendium_kind(std::string_view text);
// 36 bytes, "-" at positions 9, 14, 19 and 24 (from 1), hexadecimal digits elsewhere.
bool is_valid_scene_id(std::string_view id);
// A non-empty file name (without extension) for the folder export.
std::string sanitize_display_filename(std::string_view title);
// Step one of the display-file-name rule on its own: control characters
// dropped, characters file systems refuse (" * / : < > ? \ |) turned into
// spaces. For text that becomes part of one file or folder name (an archive
// suffix, a scene's outline number).
std::string replace_unsafe_file_name_characters(std::string_view text);

}  // namespace lorvane::store
