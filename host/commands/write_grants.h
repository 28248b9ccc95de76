#pragma once
// Destinations the writer chose in one of the Host's own dialogs during this
// run. save_bytes and export_project_folder write nowhere else, so script that
// found its way into the page still could not write where the writer did not
// point.
#include <filesystem>
#include <vector>

namespace lorvane::commands {

class WriteGrants {
 public:
  // A file chosen in a save dialog: that exact path may be written.
  void grant_file(const std::filesystem::path& path);
  // A folder chosen in an open dialog: it and everything below it may be written.
  void grant_folder(const std::filesystem::path& path);

  bool allows_file(const std::filesystem::path& path) const;
  bool allows_folder(const std::filesystem::path& path) const;

 private:
  std::vector<std::filesystem::path> files_;
  std::vector<std::filesystem::path> folders_;
};

}  // namespace lorvane::commands
