/*
 * Finds, reads, writes and normalises the per-user config that records the storage folder. Reading
 * and writing both resolve the path through config_file_path on every call, so changes to the
 * environment take effect at once. Reading turns every failure into an empty AppConfig, while
 * writing reports a Status. normalize_root_path is separate, and callers apply it before they use
 * or store root_path.
 */
#include "host/startup/app_config.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "host/support/files.h"
#include "host/support/unicode.h"

namespace lorvane::startup {
namespace fs = std::filesystem;

std::optional<fs::path> app_support_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty XDG_DATA_HOME counts as unset and falls through to HOME.
  if (xdg != nullptr && xdg[0] != '\0') return fs::path(xdg);
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return fs::path(home) / ".local" / "share";
  return std::nullopt;
}

std::optional<fs::path> config_file_path() {
  auto dir = app_support_dir();
  if (!dir) return std::nullopt;
  return *dir / "Lorvane" / "config.json";
}

AppConfig read_app_config() {
  const auto path = config_file_path();
  if (!path) return {};
  const auto text = read_text_file(*path);
  if (!text) return {};
  // Parsing without exceptions gives a discarded value on malformed text, which is not an object
  // and so yields the empty config.
  const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return {};
  const auto it = json.find("root_path");
  if (it == json.end() || it->is_null()) return {};
  if (!it->is_string()) return {};
  return AppConfig{it->get<std::string>()};
}

std::string serialize_app_config(const AppConfig& config) {
  const nlohmann::json value =
      config.root_path ? nlohmann::json(*config.root_path) : nlohmann::json(nullptr);
  return "{\n  \"root_path\": " +
         value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n}";
}

Status write_app_config(const AppConfig& config) {
  const auto path = config_file_path();
  if (!path) return error("could not resolve config dir");
  if (auto made = create_dirs(path->parent_path()); !made) return made;
  return write_file_atomic(*path, serialize_app_config(config));
}

std::optional<std::string> normalize_root_path(std::string_view text) {
  const std::string trimmed(trim_white_space(text));
  if (trimmed.empty()) return std::nullopt;
  // Compare by components, so "/a/projects/" counts like "/a/projects".
  std::string stripped = trimmed;
  while (stripped.size() > 1 && stripped.back() == '/') stripped.pop_back();
  const fs::path path(stripped);
  // Example: "/a/projects/" is stripped to "/a/projects", whose parent "/a" is returned; for
  // "/projects" the parent is "/", so the trimmed text is kept.
  if (path.filename() == "projects") {
    std::string parent = path.parent_path().string();
    while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
    if (!parent.empty() && parent != "/") return parent;
  }
  return trimmed;
}

}  // namespace lorvane::startup
