/*
 * Registers the window-only commands in the shared command table. Each handler is a lambda that
 * captures the services and the window by reference, so both must outlive any call to these
 * commands. The dialog commands turn their arguments into option structs and run the dialog on the
 * main window. They record chosen folders or the saved file in services.grants before returning
 * the paths as text. The event commands hand out subscription ids from the window's HostEvents and
 * take them back.
 */
#include "host/window/window_services.h"

#include <filesystem>

#include "host/support/files.h"
#include "host/window/dialogs.h"
#include "host/window/opener.h"

namespace lorvane::window {
namespace {

using commands::Args;
using commands::ArgType;
using commands::Json;

// Turns a native path from a dialog into the text form returned to the page, through path_text.
std::string as_text(const std::string& native_path) {
  return path_text(std::filesystem::path(native_path));
}

// Any entry that is not an object with a string name and an array of string extensions fails the
// whole call, with an argument error naming save_dialog.
Result<std::vector<DialogFilter>> read_filters(const Args& args) {
  std::vector<DialogFilter> filters;
  for (const Json& entry : args.array("filters")) {
    // For a non-object a default iterator is used, so find runs only on objects. The check below
    // tests is_object first, so that iterator is never compared or dereferenced.
    const auto name = entry.is_object() ? entry.find("name") : Json::const_iterator();
    const auto extensions = entry.is_object() ? entry.find("extensions") : Json::const_iterator();
    if (!entry.is_object() || name == entry.end() || !name->is_string() ||
        extensions == entry.end() || !extensions->is_array())
      return commands::argument_error("save_dialog", "filters",
                                      "expected a list of {name, extensions}");
    DialogFilter filter{name->get<std::string>(), {}};
    for (const Json& extension : *extensions) {
      if (!extension.is_string())
        return commands::argument_error("save_dialog", "filters", "extensions must be strings");
      filter.extensions.push_back(extension.get<std::string>());
    }
    filters.push_back(std::move(filter));
  }
  return filters;
}

}  // namespace

void register_window_commands(commands::CommandTable& table, commands::HostServices& services,
                              MainWindow& window) {
  // Other Host code that opens addresses through services.open_uri gets the same https and folder
  // checks.
  services.open_uri = [](const std::string& uri) { return open_with_default_handler(uri); };

  table.add("open_url", {{"url", ArgType::text}, {"with", ArgType::optional_text}},
            [](const Args& args) -> Result<Json> {
              // A with value refuses the whole request before anything is launched.
              if (args.optional_text("with"))
                return error("opening with a named application is not supported");
              if (auto opened = open_with_default_handler(args.text("url")); !opened)
                return std::move(opened).take_error();
              return nullptr;
            });

  // A folder chosen here may be written into by export_project_folder; files
  // picked for opening grant nothing.
  table.add("open_dialog",
            {{"directory", ArgType::optional_boolean},
             {"multiple", ArgType::optional_boolean},
             {"defaultPath", ArgType::optional_text},
             {"title", ArgType::optional_text}},
            [&services, &window](const Args& args) -> Result<Json> {
              OpenDialogOptions options;
              options.directory = args.optional_boolean("directory").value_or(false);
              options.multiple = args.optional_boolean("multiple").value_or(false);
              options.default_path = args.optional_text("defaultPath");
              options.title = args.optional_text("title");
              const auto paths = run_open_dialog(window.window(), options);
              // A cancelled dialog returns null and grants nothing. Folder grants are made only
              // when directories were asked for, so picked files grant nothing.
              if (paths.empty()) return nullptr;
              if (options.directory) {
                for (const std::string& path : paths) services.grants.grant_folder(path);
              }
              // With multiple off, only the first path is returned, as a string. With it on, the
              // result is always an array, even for one path.
              if (!options.multiple) return as_text(paths.front());
              Json list = Json::array();
              for (const std::string& path : paths) list.push_back(as_text(path));
              return list;
            });

  // The chosen file is the one path save_bytes may write.
  table.add("save_dialog",
            {{"title", ArgType::optional_text},
             {"defaultPath", ArgType::optional_text},
             {"filters", ArgType::optional_array}},
            [&services, &window](const Args& args) -> Result<Json> {
              auto filters = read_filters(args);
              if (!filters) return std::move(filters).take_error();
              SaveDialogOptions options{args.optional_text("title"),
                                        args.optional_text("defaultPath"), std::move(*filters)};
              const auto path = run_save_dialog(window.window(), options);
              if (!path) return nullptr;
              // The grant is made only after a path was confirmed; a cancelled dialog returned
              // null above.
              services.grants.grant_file(*path);
              return as_text(*path);
            });

  table.add("app_version", {}, [](const Args&) -> Result<Json> { return LORVANE_VERSION; });

  table.add("set_title", {{"title", ArgType::text}}, [&window](const Args& args) -> Result<Json> {
    if (auto set = window.set_title(args.text("title")); !set) return std::move(set).take_error();
    return nullptr;
  });

  table.add("destroy_window", {}, [&window](const Args&) -> Result<Json> {
    if (auto destroyed = window.destroy(); !destroyed) return std::move(destroyed).take_error();
    return nullptr;
  });

  table.add("subscribe_event", {{"event", ArgType::text}},
            [&window](const Args& args) -> Result<Json> {
              // The new listener id is the result; the page passes it back to unsubscribe_event.
              return window.events().subscribe(args.text("event"));
            });

  // The id is declared optional so that this handler reports a missing id itself, naming
  // unsubscribe_event. An unknown or already removed id is accepted and changes nothing.
  table.add("unsubscribe_event", {{"id", ArgType::optional_unsigned}},
            [&window](const Args& args) -> Result<Json> {
              const auto id = args.optional_unsigned("id");
              if (!id)
                return commands::argument_error("unsubscribe_event", "id", "missing required key");
              window.events().unsubscribe(*id);
              return nullptr;
            });
}

}  // namespace lorvane::window
