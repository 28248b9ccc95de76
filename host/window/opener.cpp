#include "host/window/opener.h"

#include <gio/gio.h>

namespace lorvane::window {
namespace {

Error refused(const std::string& address) {
  return error("only https addresses and folders can be opened: " + address);
}

// Copies a GLib-allocated string and frees it. A null pointer gives an empty string, which
// address_to_open reads as having no scheme.
std::string take_string(char* owned) {
  std::string out = owned != nullptr ? owned : "";
  g_free(owned);
  return out;
}

}  // namespace

Result<std::string> address_to_open(const std::string& address) {
  // Control characters belong in no address handed to a launcher, and a space
  // in none with a scheme (paths may have them).
  const std::string scheme = take_string(g_uri_parse_scheme(address.c_str()));
  for (const unsigned char c : address) {
    if (c < 0x20 || c == 0x7F || (c == ' ' && !scheme.empty())) return refused(address);
  }
  if (scheme.empty()) {
    // A plain path: only an absolute one naming an existing folder.
    if (!g_path_is_absolute(address.c_str()) || !g_file_test(address.c_str(), G_FILE_TEST_IS_DIR))
      return refused(address);
    GError* failure = nullptr;
    std::string uri = take_string(g_filename_to_uri(address.c_str(), nullptr, &failure));
    if (failure != nullptr) {
      g_error_free(failure);
      return refused(address);
    }
    return uri;
  }
  if (g_ascii_strcasecmp(scheme.c_str(), "https") == 0) {
    if (!g_uri_is_valid(address.c_str(), G_URI_FLAGS_NONE, nullptr)) return refused(address);
    return address;
  }
  if (g_ascii_strcasecmp(scheme.c_str(), "file") == 0) {
    GError* failure = nullptr;
    const std::string path = take_string(g_filename_from_uri(address.c_str(), nullptr, &failure));
    if (failure != nullptr) {
      g_error_free(failure);
      return refused(address);
    }
    if (!g_file_test(path.c_str(), G_FILE_TEST_IS_DIR)) return refused(address);
    // The address is returned unchanged, not rebuilt from the decoded path.
    return address;
  }
  return refused(address);
}

Status open_with_default_handler(const std::string& address) {
  auto uri = address_to_open(address);
  if (!uri) return std::move(uri).take_error();
  GError* failure = nullptr;
  if (!g_app_info_launch_default_for_uri(uri->c_str(), nullptr, &failure)) {
    std::string text = failure != nullptr ? failure->message : "could not open " + *uri;
    if (failure != nullptr) g_error_free(failure);
    return error(text);
  }
  return {};
}

}  // namespace lorvane::window
