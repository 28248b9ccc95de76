// Compendium entries: the sorted list with names and taglines, load, save, delete.
#include "host/commands/registry.h"
#include "host/store/compendium.h"

namespace lorvane::commands {

// Registers the four compendium commands. Each reads its declared text arguments, calls the
// matching store function and passes any store error text through unchanged.
void register_compendium_commands(CommandTable& table) {
  table.add("list_compendium", {{"project", ArgType::text}}, [](const Args& args) -> Result<Json> {
    auto entries = store::list_compendium(args.text("project"));
    // A store failure is returned as the command's error, and no partial list is built.
    if (!entries) return std::move(entries).take_error();
    Json out = Json::array();
    for (store::CompendiumSummary& e : *entries) {
      // The summary fields are moved out, since the local result is dropped afterwards. Entries
      // keep the order the store returns.
      out.push_back(Json{{"kind", std::move(e.kind)},
                         {"slug", std::move(e.slug)},
                         {"name", std::move(e.name)},
                         {"tagline", std::move(e.tagline)}});
    }
    return out;
  });

  table.add("load_compendium",
            {{"project", ArgType::text}, {"kind", ArgType::text}, {"slug", ArgType::text}},
            [](const Args& args) -> Result<Json> {
              auto body = store::load_compendium(args.text("project"), args.text("kind"),
                                                 args.text("slug"));
              if (!body) return std::move(body).take_error();
              // The entry body goes back as a single JSON string.
              return std::move(body).value();
            });

  table.add("save_compendium",
            {{"project", ArgType::text},
             {"kind", ArgType::text},
             {"slug", ArgType::text},
             {"body", ArgType::text}},
            [](const Args& args) -> Result<Json> {
              // null_or_error turns the store status into null on success or into its error text.
              return null_or_error(store::save_compendium(args.text("project"), args.text("kind"),
                                                          args.text("slug"), args.text("body")));
            });

  table.add("delete_compendium",
            {{"project", ArgType::text}, {"kind", ArgType::text}, {"slug", ArgType::text}},
            [](const Args& args) -> Result<Json> {
              return null_or_error(store::delete_compendium(args.text("project"), args.text("kind"),
                                                            args.text("slug")));
            });
}

}  // namespace lorvane::commands
