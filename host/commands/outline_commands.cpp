// The outline file and the beat-sheet templates.
#include "host/commands/registry.h"
#include "host/store/outline_file.h"
#include "host/store/templates.h"

namespace lorvane::commands {

// Registers the outline load and save commands and the two template commands. Store results are
// returned as JSON strings or arrays, and store errors are passed through.
void register_outline_commands(CommandTable& table) {
  table.add("load_outline", {{"project", ArgType::text}}, [](const Args& args) -> Result<Json> {
    auto text = store::load_outline(args.text("project"));
    if (!text) return std::move(text).take_error();
    return std::move(text).value();
  });

  table.add(
      "save_outline", {{"project", ArgType::text}, {"outlineYaml", ArgType::text}},
      [](const Args& args) -> Result<Json> {
        return null_or_error(store::save_outline(args.text("project"), args.text("outlineYaml")));
      });

  // Takes no arguments, so dispatch accepts a null or empty object here.
  table.add("list_templates", {}, [](const Args&) -> Result<Json> {
    auto ids = store::list_templates();
    if (!ids) return std::move(ids).take_error();
    // The template ids are wrapped as a JSON array in the order the store lists them.
    return Json(std::move(ids).value());
  });

  table.add("load_template", {{"name", ArgType::text}}, [](const Args& args) -> Result<Json> {
    auto text = store::load_template(args.text("name"));
    if (!text) return std::move(text).take_error();
    return std::move(text).value();
  });
}

}  // namespace lorvane::commands
