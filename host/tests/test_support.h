#pragma once
// A private HOME and XDG_DATA_HOME per test, so every test starts from an
// empty storage root and application-support folder.
#include <filesystem>
#include <optional>
#include <string>

#include "host/commands/command_table.h"

namespace lorvane::testing {

namespace fs = std::filesystem;

class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const fs::path& home() const { return home_; }
  fs::path data_home() const { return home_ / "data"; }
  // The default storage root: HOME/Lorvane.
  fs::path root() const { return home_ / "Lorvane"; }
  void set_profile(const std::optional<std::string>& profile);

 private:
  fs::path home_;
  std::optional<std::string> saved_home_, saved_data_, saved_profile_;
};

std::string read_all(const fs::path& path);
void write_all(const fs::path& path, const std::string& bytes);

}  // namespace lorvane::testing
