#pragma once
// Benchmarks run against a throw-away HOME so they never touch a real library.
#include <filesystem>

namespace lorvane::bench {

// Points HOME and XDG_DATA_HOME at a fresh temporary folder for the process.
std::filesystem::path use_temp_home();

}  // namespace lorvane::bench
