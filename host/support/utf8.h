#pragma once
#include <string>
#include <string_view>

namespace lorvane {

bool is_valid_utf8(std::string_view bytes);
// Invalid sequences become U+FFFD, one per maximal invalid subpart.
std::string utf8_lossy(std::string_view bytes);
// A text between double quotes with quotes, backslashes and control characters
// escaped, as start-up log lines show paths.
std::string quoted_text(std::string_view text);

}  // namespace lorvane
