/*
 * Gives the benchmark process its own HOME. mkdtemp creates a unique folder, HOME and
 * XDG_DATA_HOME are pointed into it, and LORVANE_PROFILE is cleared.
 */
#include "host/bench/bench_support.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace lorvane::bench {

std::filesystem::path use_temp_home() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "lorvane-bench-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  ::setenv("HOME", tmpl.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (tmpl + "/data").c_str(), 1);
  ::unsetenv("LORVANE_PROFILE");
  return tmpl;
}

}  // namespace lorvane::bench
