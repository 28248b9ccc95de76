/*
 * TempHome gives each test private environment state. Its constructor saves HOME, XDG_DATA_HOME
 * and LORVANE_PROFILE. It then creates a unique folder under the system temp directory, points
 * HOME at it and XDG_DATA_HOME at its "data" subfolder, and unsets the profile. Its destructor
 * deletes the folder and puts the saved values back. read_all and write_all move raw bytes to and
 * from files for the tests.
 */
#include "host/tests/test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lorvane::testing {
namespace {

// Returns nullopt for an unset variable, so an unset variable and an empty one stay distinct when
// restored.
std::optional<std::string> get(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

// A nullopt value unsets the variable, so one that was unset before the test is unset again
// afterwards rather than left empty.
void put(const char* name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

}  // namespace

TempHome::TempHome()
    : saved_home_(get("HOME")),
      saved_data_(get("XDG_DATA_HOME")),
      saved_profile_(get("LORVANE_PROFILE")) {
  std::string tmpl = (fs::temp_directory_path() / "lorvane-test-XXXXXX").string();
  // mkdtemp rewrites the six X characters in place, so it needs the mutable buffer of a non-const
  // string.
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  home_ = tmpl;
  put("HOME", home_.string());
  put("XDG_DATA_HOME", data_home().string());
  put("LORVANE_PROFILE", std::nullopt);
}

TempHome::~TempHome() {
  std::error_code ec;
  // Gives the owner full access to the home folder again before removal. Both calls report through
  // ec, so a failed cleanup never throws from the destructor.
  fs::permissions(home_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(home_, ec);
  put("HOME", saved_home_);
  put("XDG_DATA_HOME", saved_data_);
  put("LORVANE_PROFILE", saved_profile_);
}

void TempHome::set_profile(const std::optional<std::string>& profile) {
  put("LORVANE_PROFILE", profile);
}

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_all(const fs::path& path, const std::string& bytes) {
  // Creates the missing parent folders first, so tests can drop files into folders the store has
  // not made yet.
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace lorvane::testing
