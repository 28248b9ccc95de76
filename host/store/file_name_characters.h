#pragma once
// The character rule of display file names on its own: control characters
// dropped, characters that file systems refuse (" * / : < > ? \ |) turned into
// spaces, everything else kept. Used where a caller's text becomes part of a
// single file or folder name (an archive suffix, a scene's outline number).
#include <string>
#include <string_view>

namespace lorvane::store {

std::string replace_unsafe_file_name_characters(std::string_view text);

}  // namespace lorvane::store
