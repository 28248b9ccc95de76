#pragma once
// The native open and save dialogs, run modally over the main window.
#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <vector>

namespace lorvane::window {

struct OpenDialogOptions {
  bool directory = false;
  bool multiple = false;
  std::optional<std::string> default_path;
  std::optional<std::string> title;
};

struct DialogFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot: "docx"
};

struct SaveDialogOptions {
  std::optional<std::string> title;
  std::optional<std::string> default_path;
  std::vector<DialogFilter> filters;
};

// The chosen paths in the file system's encoding; empty when cancelled.
std::vector<std::string> run_open_dialog(GtkWindow* parent, const OpenDialogOptions& options);

// The chosen path in the file system's encoding, or nothing when cancelled.
std::optional<std::string> run_save_dialog(GtkWindow* parent, const SaveDialogOptions& options);

}  // namespace lorvane::window
