#pragma once
// The operating system's own description of a failure, passed on unchanged.
#include <string>
#include <system_error>

namespace lorvane {

std::string os_error_text(int errnum);
std::string os_error_text(const std::error_code& ec);

}  // namespace lorvane
