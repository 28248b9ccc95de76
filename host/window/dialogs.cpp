/*
 * Shows the desktop's native open and save choosers over the main window and returns what the
 * writer picked. Each function builds a GtkFileChooserNative, limits it to local files and applies
 * its options. It can start the chooser at a default path through start_at. It then blocks in
 * run() until the writer answers, copies out the chosen paths and releases the dialog. Cancelling
 * gives an empty result in both functions.
 */
#include "host/window/dialogs.h"

namespace lorvane::window {
namespace {

// Starts the chooser at a folder, or at a file's folder with its name filled in.
void start_at(GtkFileChooser* chooser, const std::string& path, bool fill_name) {
  // An existing folder is opened directly. Any other path is split into its folder and its last
  // component.
  if (g_file_test(path.c_str(), G_FILE_TEST_IS_DIR)) {
    gtk_file_chooser_set_current_folder(chooser, path.c_str());
    return;
  }
  char* folder = g_path_get_dirname(path.c_str());
  char* name = g_path_get_basename(path.c_str());
  // The folder is applied only if it exists. The name is filled in only for saving, and never when
  // GLib returns "." or the separator, as it does for an empty path or "/". For example,
  // "/home/w/Novel.docx" opens /home/w with "Novel.docx" typed in.
  if (g_file_test(folder, G_FILE_TEST_IS_DIR)) gtk_file_chooser_set_current_folder(chooser, folder);
  if (fill_name && g_strcmp0(name, ".") != 0 && g_strcmp0(name, G_DIR_SEPARATOR_S) != 0)
    gtk_file_chooser_set_current_name(chooser, name);
  // Both strings were allocated by GLib and are freed whether or not they were used.
  g_free(folder);
  g_free(name);
}

// Runs the dialog; TRUE when the writer accepted.
bool run(GtkFileChooserNative* dialog) {
  // gtk_native_dialog_run blocks in a nested main loop until the dialog closes. Only an accept
  // counts, so cancelling or closing the dialog gives false.
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  return gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT;
}

}  // namespace

std::vector<std::string> run_open_dialog(GtkWindow* parent, const OpenDialogOptions& options) {
  const GtkFileChooserAction action =
      options.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
  // Without a title, the dialog falls back to a label that matches whether a folder or files are
  // being chosen.
  const char* fallback = options.directory ? "Choose a folder" : "Open";
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      options.title ? options.title->c_str() : fallback, parent, action, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_select_multiple(chooser, options.multiple);
  // Local-only means every chosen item has a local file name for gtk_file_chooser_get_filenames to
  // return.
  gtk_file_chooser_set_local_only(chooser, TRUE);
  if (options.default_path) start_at(chooser, *options.default_path, /*fill_name=*/false);

  std::vector<std::string> paths;
  if (run(dialog)) {
    // The list and each name are newly allocated. The names are copied into the vector, then
    // everything is freed with g_free.
    GSList* chosen = gtk_file_chooser_get_filenames(chooser);
    for (GSList* it = chosen; it != nullptr; it = it->next)
      paths.emplace_back(static_cast<char*>(it->data));
    g_slist_free_full(chosen, g_free);
  }
  // The dialog is released on both the accept and cancel paths.
  g_object_unref(dialog);
  return paths;
}

std::optional<std::string> run_save_dialog(GtkWindow* parent, const SaveDialogOptions& options) {
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(options.title ? options.title->c_str() : "Save", parent,
                                  GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  // GTK asks the writer before an existing file is replaced, so the returned path may name a file
  // that already exists.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  for (const DialogFilter& filter : options.filters) {
    GtkFileFilter* gtk_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
    for (const std::string& extension : filter.extensions) {
      // Each extension becomes a glob, so "docx" filters on "*.docx".
      gtk_file_filter_add_pattern(gtk_filter, ("*." + extension).c_str());
    }
    gtk_file_chooser_add_filter(chooser, gtk_filter);  // takes the floating reference
  }
  if (options.default_path) start_at(chooser, *options.default_path, /*fill_name=*/true);

  std::optional<std::string> path;
  if (run(dialog)) {
    // The chooser can still return null after accepting, in which case the result stays empty.
    char* chosen = gtk_file_chooser_get_filename(chooser);
    if (chosen != nullptr) path = chosen;
    g_free(chosen);
  }
  g_object_unref(dialog);
  return path;
}

}  // namespace lorvane::window
